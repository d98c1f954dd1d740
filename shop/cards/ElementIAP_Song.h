#pragma once

#include <array>
#include <vector>

#include "data/tables/shop/IAP_SongPackData.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "shop/cards/ElementIAP.h"
#include "shop/cards/ElementIAP_SongAudition.h"

class PageIAP_Song;

// A song pack of two to four songs: its name, the album picture, name, artist and levels of the song
// shown (its first song, or the one whose preview plays), one preview row per song, the price. Bought
// when its product was bought or every one of its songs is playable already.
class ElementIAP_Song : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextSong;
    engine::ObjRef<engine::ui::Text> TextComposer;
    // Difficulties 1 to 3: the level and its plus mark.
    std::array<engine::ObjRef<engine::ui::Text>, 3> TextDiff;
    std::array<engine::ObjRef<engine::ui::Text>, 3> TextDiffPlus;
    engine::ObjRef<engine::ui::ToggleGroup> ToggleGroup;
    engine::ObjRef<engine::RectTransform> RectTransformSongGroup;
    std::vector<engine::ObjRef<ElementIAP_SongAudition>> ElementIAP_SongAuditions;
    IAP_SongPackData Row;
    engine::ObjRef<PageIAP_Song> Page;

    int Index() const { return index_; }

    using ElementIAP::Init;
    void Init(std::string productID, int index, PageIAP_Song* page);
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();
    // Whether every song of the pack (ids 0 or below and ids the catalogue lacks pass) is playable.
    static bool AllSongsPlayable(const IAP_SongPackData& row);

    void SetupSongInfo(int songID);
    void SetupSongAudition();
    void SongAuditionCallBack(int songID, bool isOn);
    void CheckAllOff();
    bool IsAllOff() const;
    void ForceOffAll();
    // False for the single-song card.
    virtual bool IsSongPack() const { return true; }

private:
    engine::Task<void> ShowSong(int songID, int request);
    engine::Task<void> CloneElementIAP_SongAudition(int songID);

    int index_ = 0;
    int songRequest_ = 0;
};

// A single-song pack (its songs 2 to 4 all empty): the same card, reported to the page as one.
class ElementIAP_SingleSong : public ElementIAP_Song {
public:
    bool IsSongPack() const override { return false; }
};
