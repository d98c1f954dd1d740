/*
 * Takes a run from the title scene through one play to process exit. Install hooks the end of the
 * frame and connects to the play-ended event. The frame hook waits for the title, writes the
 * chosen song into the shared play state and changes scene; the event handler later prints the
 * report, sets the exit code and quits. SongClock and Holds are static and read the stage and
 * MGSysteam directly, so they answer for a play started any other way as well.
 */
#include "app/DevelopmentPlay.h"

#include <cstdio>
#include <string>

#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/MGSetting.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Platform.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/SceneManager.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MainUI_BrimGame.h"

namespace brim {

DevelopmentPlay::DevelopmentPlay(AppOptions::Play play, bool autoplay) : play_(play), autoplay_(autoplay) {}

DevelopmentPlay::~DevelopmentPlay() {
    // The hook's lambda captures this, so it must go before the object does; -1 means Install
    // never ran.
    if (hookId_ >= 0)
        engine::FrameHooks::Remove(hookId_);
}

void DevelopmentPlay::Install() {
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { RedirectFromTitle(); });
    ended_ = MainUI_BrimGame::PlayEnded().Connect([this](const MainUI_BrimGame::PlayReport& report) {
        if (report.chartUnavailable) {
            std::printf("brim: song %d difficulty %d cannot be played\n", play_.song, play_.difficulty);
            exitCode_ = ChartUnavailable;
        } else {
            std::printf(
                "brim: play of song %d difficulty %d ended: result %d, score %d, rank %d, Perfect+ %d, "
                "Perfect %d, "
                "Great %d, Good %d, Miss %d, max combo %d, notes %d%s\n",
                play_.song, play_.difficulty, report.results, report.score, report.rank, report.perfectPlus,
                report.perfect, report.great, report.good, report.miss, report.maxCombo, report.noteTotal,
                report.automatic ? ", automatic play (not recorded)" : "");
            exitCode_ = Ended;
        }
        // Flushed before the quit so that the result line is already out when stdout is a buffered
        // pipe.
        std::fflush(stdout);
        engine::Platform::Quit();
    });
}

void DevelopmentPlay::RedirectFromTitle() {
    // The hook stays installed, so the flag keeps a later return to the title from starting a
    // second play.
    if (redirected_ || engine::SceneManager::ActiveSceneName() != "Title")
        return;
    redirected_ = true;
    MGSysteam::SongID = play_.song;
    MGSysteam::Difficulty = play_.difficulty;
    // Written when false too, so an earlier setting doesn't carry over into this play.
    MGSetting::AutoPlay = autoplay_;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
}

std::optional<engine::ScriptRunner::SongReading> DevelopmentPlay::SongClock() {
    BRIMMainGame* stage = engine::ObjectFinder::FindFirst<BRIMMainGame>();
    if (stage == nullptr || !(stage->LeadInRunning() || stage->MusicStarted()) || MGSysteam::Pause)
        return std::nullopt;
    const MGControlSystem::Reading reading = MGControlSystem::Instance().LastReading();
    return engine::ScriptRunner::SongReading{reading.songTime, reading.realtime, reading.rate};
}

bool DevelopmentPlay::Holds(std::string_view question) {
    if (question == "play running")
        return SongClock().has_value();
    return question == "play paused" && engine::ObjectFinder::FindFirst<BRIMMainGame>() != nullptr &&
           MGSysteam::Pause && MGSysteam::NowGameStatus == MGSysteam::GameStatus::Run;
}

}  // namespace brim
