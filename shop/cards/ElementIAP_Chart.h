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
// the chart's difficulty pill (with its sparkles for difficulties 4 and 5) and level. Sold only while the
// chart is open and the song unlocked (a card that is neither says why on itself, and again at a tap);
// bought when its product was bought or the chart is unlocked.
class ElementIAP_Chart : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextSong;
    engine::ObjRef<engine::ui::Text> TextComposer;
    engine::ObjRef<engine::ui::Image> ImageDiff;
    // The sparkles on the pill of difficulties 4 and 5, left of the name.
    engine::ObjRef<engine::ui::Image> ImageSparkle;
    // The sparkles' sprites: element 0 for difficulty 4, element 1 for difficulty 5.
    std::array<std::shared_ptr<const engine::Sprite>, 2> SpritesDiff;
    // The pill's colour by difficulty 1 to 5.
    std::array<engine::Color, 5> DiffColors{};
    engine::ObjRef<engine::ui::Text> TextDiffName;
    engine::ObjRef<engine::ui::Text> TextDiff;
    engine::ObjRef<engine::ui::Text> TextDiffPlus;
    engine::ObjRef<engine::ui::Text> TextLocked;
    IAP_SongChartData Row;
    engine::ObjRef<PageIAP_Charts> Page;

    int Index() const { return index_; }

    using ElementIAP::Init;
    void Init(std::string productID, int index, PageIAP_Charts* page);
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();
    void SetupSongInfo();
    // Why the chart cannot be bought now: the "MainGame" key "ChartNotOpen" (the catalogue does not open
    // it) or "SongNotUnlocked" (its song is locked); none when it can.
    const char* LockKey() const;

private:
    engine::Task<void> ShowSong();
    void SetTexts();
    // The name's place on its pill (beside the sparkles of a hard chart) and a size that fits it.
    void PlaceName();
    int index_ = 0;
};
