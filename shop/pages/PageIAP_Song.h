#pragma once

#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "shop/cards/ElementIAP_Song.h"
#include "shop/pages/PageIAP.h"

// The song packs and the single songs, two lists behind two switches, and their previews: at most one
// card plays at a time, and the main theme returns when no preview is on.
class PageIAP_Song : public PageIAP {
public:
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewSong;
    engine::ObjRef<engine::ui::Toggle> Toggle_SongPack;
    engine::ObjRef<engine::RectTransform> RectTransformContent_SongPack;
    std::vector<engine::ObjRef<ElementIAP_Song>> ElementIAP_Songs;
    engine::ObjRef<engine::ui::Toggle> Toggle_SingleSong;
    engine::ObjRef<engine::RectTransform> RectTransformContent_SingleSong;
    std::vector<engine::ObjRef<ElementIAP_Song>> ElementIAP_SingleSongs;
    int NowPlayIndex = -1;
    bool NowPlayIsSongPack = true;

    engine::Task<void> Init() override;
    void PageCheckIsBuy() override;

    void PlaySong(int index, int songID, bool isSongPack);
    void CheckAllOff();
    void ForceOffAll();
    void OnToggle_SongPackChange(bool isOn);
    void OnToggle_SingleSongChange(bool isOn);

protected:
    void Start() override;

private:
    void ForceOff(const std::vector<engine::ObjRef<ElementIAP_Song>>& cards, int index);

    engine::ScopedConnection songPackToggled_;
    engine::ScopedConnection singleToggled_;
};
