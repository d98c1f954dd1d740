/*
 * Draws the selected song for the chart chosen in MGSysteam::Difficulty. Both UpdateContent
 * overloads end in SetElement, which fills the texts and marks, settles the look through SetLook,
 * and only then waits for the album picture. A draw counter drops a picture that arrives after a
 * newer draw began. Clicks go through ClickSong to StartAction, whatever the look is.
 */
#include "songs/screens/ElementSongMain.h"

#include <exception>
#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/screens/DifficultyLook.h"
#include "songs/screens/PlayMark.h"
#include "songs/screens/SongScreenArt.h"

void ElementSongMain::Awake() {
    if (ButtonThis)
        ButtonThis->OnClick().Connect([this] { ClickSong(); }, Lifetime());
}

void ElementSongMain::UpdateContent(std::shared_ptr<SongData> song) {
    songData = std::move(song);
    UpdateContent();
}

void ElementSongMain::UpdateContent() {
    engine::RunOwned(Lifetime(), [this] { return SetElement(); }).Forget();
}

engine::Task<void> ElementSongMain::SetElement() {
    // The local copy keeps this song alive through the wait, even if songData is replaced
    // meanwhile.
    std::shared_ptr<SongData> song = songData;
    if (!song)
        co_return;
    // Each draw takes a new number before its wait. If draw 4 is still loading when draw 5 starts,
    // 4 no longer equals the counter and its picture is dropped.
    const int generation = ++drawGeneration_;
    const int d = MGSysteam::Difficulty;
    if (TextSongName)
        TextSongName->SetText(song->SongName());
    // The look is decided at once, so the start button never acts on an old look.
    if (!song->isUnlocked()) {
        if (TextUnlockTip)
            TextUnlockTip->SetText(song->Tag() < 0 ? LocalizationManager::GetTranslation(
                                                         LocalizationTable::MainGame, "UnlockTipIsland")
                                                   : std::string());
        SetLook(Look::Locked);
    } else if (song->isChartUnlocked(d)) {
        if (TextUnlockTip)
            TextUnlockTip->SetText("");
        SetLook(Look::Playable);
    } else if (song->GetChartUnlockCoin(d) < 1) {
        if (TextUnlockTip)
            TextUnlockTip->SetText("");
        // A price below 1 means the chart cannot be bought, so it shows the lock instead of a
        // price.
        SetLook(Look::Locked);
    } else {
        if (TextUnlockTip)
            TextUnlockTip->SetText("");
        SetLook(Look::ForSale);
        if (TextUnlockCoin)
            TextUnlockCoin->SetText(std::to_string(song->GetChartUnlockCoin(d)));
        // SetLook only switches the price group on; the colour is worked out here from the coins
        // held.
        UpdateBuyChartColor();
    }
    if (ImageDifficultyBack)
        ImageDifficultyBack->SetColor(DifficultyLook::Color(d));
    // DifficultyString is asked with d - 1 while the other chart lookups take d, so difficulty 3
    // reads entry 2.
    if (TextDiffcultyNumber)
        TextDiffcultyNumber->SetText(song->DifficultyString(d - 1));
    if (TextPlus)
        TextPlus->GetGameObject().SetActive(song->IsPlus(d));
    const int mark = PlayMark::ForRecord(*song, d);
    if (ImageAPMark) {
        ImageAPMark->GetGameObject().SetActive(mark >= 0);
        if (mark >= 0)
            SongScreenArt::Put(*ImageAPMark, SongScreenArt::Mark(mark));
    }
    SpritePtr album;
    // A failed load is only logged: album stays null and the image keeps the sprite it has.
    try {
        album = co_await AtlasStation::GetAlbumAtlas(song->Pictureid());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("ElementSongMain: no album picture (") + error.what() + ")");
    }
    if (album && ImageAlbum && generation == drawGeneration_)
        ImageAlbum->SetSprite(album);
}

void ElementSongMain::SetLook(Look look) {
    look_ = look;
    if (ImageAlbum)
        ImageAlbum->SetColor(look == Look::Playable ? engine::Color::White() : LockedTint);
    if (GroupLock)
        GroupLock->SetActive(look == Look::Locked);
    if (GroupChartUnlock)
        GroupChartUnlock->SetActive(look == Look::ForSale);
    if (ImagePlay) {
        SongScreenArt::Put(*ImagePlay,
                           look == Look::Playable ? SongScreenArt::PlayButton : SongScreenArt::PlayButtonOff);
    }
}

bool ElementSongMain::CheckBuyChart() const {
    if (!songData)
        return false;
    // Having exactly the price is enough: 300 coins buy a chart at 300.
    return SaveDataSystem::Instance().Get_MusicCoin() >= songData->GetChartUnlockCoin(MGSysteam::Difficulty);
}

void ElementSongMain::UpdateBuyChartColor() {
    if (TextUnlockCoin)
        TextUnlockCoin->SetColor(CheckBuyChart() ? engine::Color::White() : NoCoinColor);
}

void ElementSongMain::ClickSong() {
    if (StartAction) {
        // The copy keeps the function alive while it runs, even if it assigns a new StartAction.
        auto action = StartAction;
        action();
    }
}

engine::Task<void> ElementSongMain::HideAction() {
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, 0.5f);
    // The object goes inactive only after the fade has had its time; Show undoes both steps.
    co_await engine::Delay(500);
    GetGameObject().SetActive(false);
}

void ElementSongMain::Show() {
    GetGameObject().SetActive(true);
    if (Root)
        Root->SetAlpha(1.0f);
}
