/*
 * Fills the intro card with the current song, fades it in, holds it for a set time and then moves
 * on to the game scene without waiting for input. RunEntrance drives the timing while Show fills
 * in the texts and the album picture in a task of its own, so a slow or failed picture doesn't
 * hold up the play. RunNext starts the background cover, hides the card and changes the scene
 * after a last wait.
 */
#include "songs/screens/MainUI_SongInfo.h"

#include <exception>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/presentation/SceneBgObj.h"
#include "core/scenes/BRIMSceneManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/SongDifficultyBadge.h"
#include "songs/screens/SongScreenArt.h"

void MainUI_SongInfo::show_Action() {
    engine::RunOwned(Lifetime(), [this] { return RunEntrance(); }).Forget();
}

engine::Task<void> MainUI_SongInfo::RunEntrance() {
    if (engine::ui::CanvasGroup* root = Root()) {
        // A fade still running from an earlier showing could otherwise raise the alpha again.
        engine::Tweens::Kill(root);
        root->SetAlpha(0.0f);
    }
    engine::RunOwned(Lifetime(), [this] { return Show(SongLib::NowSongData()); }).Forget();
    co_await engine::Delay(FadeInDelayMilliseconds);
    // Fetched again, as the group may be gone after the wait.
    if (engine::ui::CanvasGroup* root = Root())
        engine::ui::UiTweens::FadeTo(*root, 1.0f, FadeInSeconds);
    co_await engine::Delay(HoldMilliseconds);
    DoNext();
}

engine::Task<void> MainUI_SongInfo::Show(std::shared_ptr<SongData> song) {
    if (!song)
        co_return;
    const int d = MGSysteam::Difficulty;
    if (TextSongName)
        TextSongName->SetText(song->SongName());
    if (TextArtistName)
        TextArtistName->SetText(song->SongArtist());
    if (TextLevelDesignName)
        TextLevelDesignName->SetText(song->LevelDesignName(d));
    SongDifficultyBadge::Show(*song, ImageDifficulty, TextDifficulty, TextDifficultyNumber, TextPlus);
    try {
        SpritePtr album = co_await AtlasStation::GetAlbumAtlas(song->Pictureid());
        if (album && ImageMusicPicture)
            SongScreenArt::ShowPicture(*ImageMusicPicture, album);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("MainUI_SongInfo: no album picture (") + error.what() + ")");
    }
}

void MainUI_SongInfo::DoNext() {
    engine::RunOwned(Lifetime(), [this] { return RunNext(); }).Forget();
}

engine::Task<void> MainUI_SongInfo::RunNext() {
    SceneBgObj::Instance().BGCoverGridOut(0.5f);
    HideAction();
    // The scene changes only after this wait, which gives the cover and the hiding time to play.
    co_await engine::Delay(LeaveMilliseconds);
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
}
