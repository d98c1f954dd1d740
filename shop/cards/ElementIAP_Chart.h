#pragma once

#include <array>
#include <memory>

#include "data/tables/shop/IAP_SongChartData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/cards/ElementIAP.h"

class PageIAP_Charts;

// One chart of a song sold on its own: the product name, the song's album picture, name and artist,
// the chart's difficulty badge (own sprites for difficulties 4 and 5) and level. Sold only while the
// chart is open and the song unlocked; bought when its product was bought or the chart is unlocked.
class ElementIAP_Chart : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextSong;
    engine::ObjRef<engine::ui::Text> TextComposer;
    engine::ObjRef<engine::ui::Image> ImageDiff;
    // Element 0 for difficulty 4, element 1 for difficulty 5.
    std::array<std::shared_ptr<const engine::Sprite>, 2> SpritesDiff;
    // The badge colour by difficulty 1 to 5 (used where no sprite is set).
    std::array<engine::Color, 5> DiffColors{};
    engine::ObjRef<engine::ui::Text> TextDiffName;
    engine::ObjRef<engine::ui::Text> TextDiff;
    engine::ObjRef<engine::ui::Text> TextDiffPlus;
    IAP_SongChartData Row;
    engine::ObjRef<PageIAP_Charts> Page;

    int Index() const { return index_; }

    using ElementIAP::Init;
    void Init(std::string productID, int index, PageIAP_Charts* page);
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();
    void SetupSongInfo();

private:
    engine::Task<void> ShowSong();
    void SetTexts();
    int index_ = 0;
};
