/*
 * Fills the panel from the song that is current when Show is called and runs it through a timed
 * cycle: Hide, Wait, Show, Wait and back to Hide. Status is the gate: opening is accepted only
 * from Hide and closing only from Show, so a press during either transition does nothing. The
 * caller's callback travels through CloseCallback and runs partway through closing, before the
 * panel is deactivated.
 */
#include "songs/screens/GroupSongInfo.h"

#include <exception>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/SongScreenArt.h"

void GroupSongInfo::Awake() {
    if (ButtonBack)
        ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime());
}

void GroupSongInfo::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        ClickBack();
}

void GroupSongInfo::Show(std::function<void()> callback) {
    if (Status != eUIStatus::Hide)
        return;
    songData = SongLib::NowSongData();
    CloseCallback = std::move(callback);
    GetGameObject().SetActive(true);
    engine::RunOwned(Lifetime(), [this] { return SongInfoSet(); }).Forget();
    engine::RunOwned(Lifetime(), [this] { return ShowSequence(); }).Forget();
}

engine::Task<void> GroupSongInfo::SongInfoSet() {
    // The local shared_ptr keeps this song alive across the co_await, even if a later Show
    // replaces songData.
    std::shared_ptr<SongData> song = songData;
    if (!song)
        co_return;
    if (TextSongName)
        TextSongName->SetText(song->SongName());
    if (TextArtistName)
        TextArtistName->SetText(song->SongArtist());
    const std::string lyrics = song->Lyrics();
    // Lyrics of at most one byte count as none: the text is cleared and the box hidden.
    if (TextLyrics)
        TextLyrics->SetText(lyrics.size() > 1 ? lyrics : std::string());
    if (LyricsBox)
        LyricsBox->SetActive(lyrics.size() > 1);
    try {
        SpritePtr album = co_await AtlasStation::GetAlbumAtlas(song->Pictureid());
        if (album && ImageAlbum)
            SongScreenArt::ShowPicture(*ImageAlbum, album);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("GroupSongInfo: no album picture (") + error.what() + ")");
    }
}

void GroupSongInfo::Hide() {
    if (Status == eUIStatus::Show)
        engine::RunOwned(Lifetime(), [this] { return HideSequence(); }).Forget();
}

void GroupSongInfo::ClickBack() {
    if (Status != eUIStatus::Show)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this] { return HideSequence(); }).Forget();
}

engine::Task<void> GroupSongInfo::ShowSequence() {
    Status = eUIStatus::Wait;
    co_await engine::Delay(500);
    Status = eUIStatus::Show;
}

engine::Task<void> GroupSongInfo::HideSequence() {
    Status = eUIStatus::Wait;
    co_await engine::Delay(150);
    // Runs 150 ms into the 500 ms close, while the panel is still active. The member is emptied
    // before the call, so one Show yields at most one callback.
    if (CloseCallback) {
        auto callback = std::move(CloseCallback);
        CloseCallback = nullptr;
        callback();
    }
    co_await engine::Delay(350);
    GetGameObject().SetActive(false);
    Status = eUIStatus::Hide;
}
