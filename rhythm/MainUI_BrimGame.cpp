/*
 * Drives one play from loading the chart to leaving the scene. Start runs LoadSongData, the music
 * load calls back into SceneIn, and that starts the stage. From then on the buttons, the hit
 * events and Update steer the play through two shared values, NowGameStatus and Pause: Run with
 * Pause set means the pause menu is open, Wait covers a transition, and End means the result is
 * settled. ToResult then plays out the ending and Finish reports it, while a quit goes through
 * QuitGame. Both build their report from the live counts before any Reset.
 */
#include "rhythm/MainUI_BrimGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/SceneChangeData.h"
#include "core/settings/MGSetting.h"
#include "core/settings/SystemSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/startup/BRIMDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectFinder.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/text/FloatText.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/ChallengeConditionSource.h"
#include "rhythm/FullComboObj.h"
#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/ISongCatalogue.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/UIPauseOptionObj.h"
#include "widgets/MessageManager.h"

namespace {

using Status = MGSysteam::GameStatus;

// The constant exists to run the lambda during static initialisation. The hook clears
// ResultScreenReady, and while that is false Finish goes to the lobby instead of the result scene.
const bool resetRegistered = [] {
    engine::FrameHooks::AddResetHook([] { MainUI_BrimGame::ResultScreenReady = false; });
    return true;
}();

bool IsRun() {
    return MGSysteam::NowGameStatus == Status::Run;
}

engine::AudioSource& Music() {
    return ComBGMPlayer::Instance().BGMPlayer();
}

// Seconds of the music still to play (0 without a clip).
float MusicRemaining() {
    engine::AudioSource& music = Music();
    if (!music.Clip())
        return 0.0f;
    // A position at or beyond the clip's length gives 0, so the waits computed from this never
    // start from a negative remainder.
    return std::max(0.0f, music.Clip()->LengthSeconds() - music.Time());
}

}  // namespace

// The event is built on first use, so other source files can connect to it from their static
// initialisers in whatever order those run.
engine::Event<const MainUI_BrimGame::PlayReport&>& MainUI_BrimGame::PlayEnded() {
    static engine::Event<const PlayReport&> event;
    return event;
}

// Copies the live counts into a value of its own, which stays valid after a Reset; call it before
// one. The score is cut to a whole number, so 1234.7 is reported as 1234, while the rank is worked
// out from the uncut score.
MainUI_BrimGame::PlayReport MainUI_BrimGame::ReportOf(int results) {
    MusicScore& score = MGSysteam::musicScore;
    PlayReport report;
    report.results = results;
    report.perfectPlus = score.Perfect_P;
    report.perfect = score.Perfect;
    report.great = score.Great;
    report.good = score.Good;
    report.miss = score.Miss;
    report.maxCombo = score.MaxCombo;
    report.score = static_cast<int>(MGSysteam::Score());
    report.rank = MusicScore::CalRank(MGSysteam::Score());
    report.noteTotal = score.StoredNoteTotal();
    report.automatic = MGSysteam::AutoPlayUsed();
    return report;
}

// ---- life ----

void MainUI_BrimGame::Awake() {
    BRIMDataManager::DataInitialize();
    if (!MainGame)
        MainGame = engine::FindFirstObjectByType<BRIMMainGame>();
    MGSESystem::Instance();
    if (MainGame) {
        // The stage gets the same source that Music() returns, so the end-of-music test and the
        // remaining time refer to what the stage plays.
        MainGame->BGMPlayer = &Music();
        MainGame->PauseBtnEvent = [this] { OnPauseBtn(); };
        if (UIPauseOptionObj* pause = MainGame->UI_PauseOption.Get()) {
            pause->RetryBtnEvent = [this] { OnRetry(); };
            pause->ResumeBtnEvent = [this] { OnResume(); };
            pause->QuitBtnEvent = [this] { OnQuit(); };
            pause->Init(SceneChangeData::CharID);
        }
    }
    if (DebugCanvas)
        DebugCanvas->SetActive(false);
    engine::Time::SetTargetFrameRate(SystemSetting::GameFrameRate);
}

void MainUI_BrimGame::OnEnable() {
    hitSounds_ = MGSESystem::Instance().ConnectHitEvents();
    gameEnd_ = MGSysteam::GameEndEvent.Connect([this](int results) { GameEndEvent(results); });
    comboSet_ = MGSysteam::ComboSetEvent.Connect([this](int grade) { ChallengeProgressUpdate(grade); });
}

// Overwriting the stored connections with empty ones ends the subscriptions made in OnEnable, so
// they are made afresh at the next enable.
void MainUI_BrimGame::OnDisable() {
    hitSounds_ = {};
    gameEnd_ = {};
    comboSet_ = {};
}

void MainUI_BrimGame::Start() {
    ShowAutoPlayMark();
    SystemSetting::SetScreenAutoRotate(false);
    // Also reads the settings that are taken once per play, so it comes before the load routine is
    // started.
    MGSysteam::NoteDelayTimeReset();
    if (groupConditionRate)
        groupConditionRate->Hide();
    StartRoutine(&MainUI_BrimGame::LoadSongData);
}

void MainUI_BrimGame::StartRoutine(engine::Task<> (MainUI_BrimGame::*routine)()) {
    engine::Routines::Start({Lifetime(), this}, [this, routine] { return (this->*routine)(); });
}

void MainUI_BrimGame::Update() {
    if constexpr (engine::DevelopmentBuild)
        DebugKeys();
    ShowAutoPlayMark();
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) &&
        engine::Platform::Kind() != engine::PlatformKind::IPhone)
        OnBackBtn();
    CheckMusicEnd();
}

// Runs every frame because the setting can change during the play; the comparison keeps SetActive
// to the frames where the mark is out of step.
void MainUI_BrimGame::ShowAutoPlayMark() {
    if (AutoPlayMark && AutoPlayMark->ActiveSelf() != MGSetting::AutoPlay)
        AutoPlayMark->SetActive(MGSetting::AutoPlay);
}

// A play also ends when its music has finished and nothing is left to judge.
void MainUI_BrimGame::CheckMusicEnd() {
    // Music that has not started looks the same as music that has finished, hence the MusicStarted
    // test.
    if (!IsRun() || MGSysteam::Pause || !MainGame || !MainGame->MusicStarted())
        return;
    engine::AudioSource& music = Music();
    // A paused source is not playing either, but it has not finished.
    if (music.IsPlaying() || music.IsPaused())
        return;
    // A note still to come or on screen can yet be judged, and would change the result code taken
    // below.
    if (!MainGame->AllRowsReleased() || MainGame->Field.AnyNoteOnScreen())
        return;
    engine::Log::Message("The music has ended; the play ends");
    GameEndEvent(MGSysteam::PlayResult());
}

void MainUI_BrimGame::DebugKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::A)) {
        MGSetting::AutoPlay = !MGSetting::AutoPlay;
        // Switching automatic play off again leaves the mark in place: one press counts for the
        // whole play.
        if (MGSetting::AutoPlay)
            MGSysteam::MarkAutoPlayed();
        engine::Log::Message(std::string("AutoPlay ") + (MGSetting::AutoPlay ? "on" : "off"));
    }
    // The three keys force an end with different codes: E gives 0, a plain stop, P gives -2 with
    // the AP banner and R gives -1 with the FC banner.
    if (Input::GetKeyDown(KeyCode::E))
        ForcedEnd(0);
    if (Input::GetKeyDown(KeyCode::P))
        ForcedEnd(-2);
    if (Input::GetKeyDown(KeyCode::R))
        ForcedEnd(-1);
    const bool faster = Input::GetKeyDown(KeyCode::KeypadPlus);
    const bool slower = Input::GetKeyDown(KeyCode::KeypadMinus);
    if (faster || slower) {
        SoundManager::Instance().PlaySound(eSound::SE_Click1);
        float speed = MGControlSystem::EditPlaySpeed() + (faster ? 0.1f : -0.1f);
        if (faster && speed > 2.0f)
            speed = 1.0f;
        if (slower && speed < 1.0f)
            speed = 4.0f;
        MGControlSystem::SetEditPlaySpeed(speed);
        Music().SetPitch(speed);
        engine::Log::Message("EditPlaySpeed" + engine::FloatText::Format(speed));
    }
}

// Acts only in Run. Setting End before the routine starts makes a second key press, or a regular
// end arriving later, do nothing.
void MainUI_BrimGame::ForcedEnd(int results) {
    if (!IsRun())
        return;
    MGSysteam::Pause = true;
    MGSysteam::NowGameStatus = Status::End;
    StartToResult(results);
}

// ---- loading ----

engine::Task<> MainUI_BrimGame::LoadSongData() {
    const ChartLoadStatus loaded = MGSysteam::LoadChart(MGSysteam::SongID, 1, MGSysteam::Difficulty);
    // A scene without a stage is treated like a chart that cannot be played.
    if (loaded != ChartLoadStatus::Loaded || !MainGame) {
        ChartUnavailable();
        co_return;
    }
    MainGame->PatternLoad();
    if (ISongCatalogue* library = MGSysteam::SongCatalogue())
        MGSysteam::SongName = library->DisplayName(MGSysteam::SongID);
    if (MainGame->SongText)
        MainGame->SongText->SetText(MGSysteam::SongName);
    co_await engine::Delay(200);
    engine::Log::Message("LoadPatternOK");
    // The load may finish after this screen is gone, so the callback carries a copy of the
    // lifetime and asks it before it touches any member.
    ComBGMPlayer::Instance().LoadBGM([this, alive = Lifetime()] {
        if (!alive.Alive())
            return;
        engine::Log::Message("LoadBGMOK");
        StartRoutine(&MainUI_BrimGame::SceneIn);
    });
}

void MainUI_BrimGame::ChartUnavailable() {
    engine::Log::Warning("Song " + std::to_string(MGSysteam::SongID) + " difficulty " +
                         std::to_string(MGSysteam::Difficulty) +
                         " cannot be played; back to where it was chosen");
    // Result 0 is also what a failed or abandoned play reports; the chartUnavailable flag is what
    // tells listeners that nothing was played.
    PlayReport report = ReportOf(0);
    report.chartUnavailable = true;
    PlayEnded().Invoke(report);
    // Reset and the way back wait for the notice's callback. It captures nothing, so it does not
    // depend on this screen still existing.
    MessageManager::NoticeMessage(LocalizationTable::MainGame, ChartUnavailableKey, [] {
        MGSysteam::Reset();
        engine::Time::SetTargetFrameRate(SystemSetting::DefFrameRate);
        BRIMSceneManager::BackScene();
    });
}

engine::Task<> MainUI_BrimGame::SceneIn() {
    SceneBgObj& background = SceneBgObj::Instance();
    background.SwitchAlbumPicture(MGSysteam::SongID, true);
    background.BlurTo(SceneBgObj::BlurStrength, 0.5f, engine::Color{1.0f, 1.0f, 1.0f, 0.4f});
    background.BGCoverOut(0.5f);
    // Outlasts the two half-second background fades started above, so the stage starts on a
    // settled picture.
    co_await engine::Delay(1000);
    TouchPanel::Instance().SetShow(false, true);
    // Must come before StartGame: the panel needs its condition before the first judged hit asks
    // it for progress.
    groupConditionRateInit();
    if (MainGame)
        MainGame->StartGame();
}

// ---- the challenge condition ----

void MainUI_BrimGame::groupConditionRateInit() {
    if (!groupConditionRate)
        return;
    if (!MGSysteam::isChallengeMode()) {
        groupConditionRate->Hide();
        return;
    }
    // Without a condition the panel still receives this default-made value, so it does not keep
    // data from earlier.
    MusicConditionData data;
    if (const std::optional<ChallengeConditionSource::Condition> condition =
            ChallengeConditionSource::Current())
        data = MusicConditionData{condition->CondType, condition->CondValue1, condition->CondValue2};
    else
        engine::Log::Warning(
            "MainUI_BrimGame: a challenge play without a challenge set up; its panel shows none");
    groupConditionRate->SetData(data);
    GroupConditionRateShowSet(isShowChallengeInfo);
}

void MainUI_BrimGame::GroupConditionRateShowSet(bool show) {
    if (!groupConditionRate)
        return;
    if (show)
        groupConditionRate->Show();
    else
        groupConditionRate->Hide();
}

// Runs for each judged hit, whatever its grade. With isShowChallengeInfo off it returns before the
// failure test as well, so a missed condition does not cut the play short here.
void MainUI_BrimGame::ChallengeProgressUpdate(int /*HitGrade*/) {
    if (!isShowChallengeInfo || !MGSysteam::isChallengeMode() || !groupConditionRate)
        return;
    groupConditionRate->ProgressUpdate();
    if (groupConditionRate->IsFailed())
        ChallengeFailed();
}

void MainUI_BrimGame::ChallengeFailed() {
    if (!IsRun())
        return;
    SoundManager::Instance().PlaySound(eSound::ChallengeFailed);
    // The hit events are synchronous, so the hit that fails the challenge may also reach the note
    // total. With End already set, GameEndEvent ignores that and result 0 stands.
    MGSysteam::Pause = true;
    MGSysteam::NowGameStatus = Status::End;
    StartToResult(0);
}

// ---- pause and resume ----

bool MainUI_BrimGame::CanPause() const {
    if (!MainGame || MGSysteam::Pause)
        return false;
    // During the lead-in the status is Wait and the music has not started yet.
    if (MainGame->LeadInRunning())
        return true;
    return IsRun() && Music().IsPlaying();
}

// With UseReadyPause on, pausing takes two presses: the first arms ReadyPause and shows the icon,
// the second pauses if it comes before the timer of ReadyPauseMilliseconds disarms it. With it
// off, the first press pauses. While the pause menu is open the same button resumes.
void MainUI_BrimGame::OnPauseBtn() {
    if (!IsRun() && !(MainGame && MainGame->LeadInRunning()))
        return;
    if (CanPause()) {
        if (ReadyPause || !UseReadyPause) {
            CancelReadyPause();
            StartRoutine(&MainUI_BrimGame::Pause);
            return;
        }
        ReadyPause = true;
        if (MainGame && MainGame->ReadyPauseIcon)
            MainGame->ReadyPauseIcon->SetActive(true);
        readyPauseTimer_.Stop();
        readyPauseTimer_ =
            engine::Routines::Start({Lifetime(), &readyPauseTimer_}, [this]() -> engine::Task<> {
                co_await engine::Delay(ReadyPauseMilliseconds);
                CancelReadyPause();
            });
        return;
    }
    if (MGSysteam::Pause && IsRun())
        OnResume();
}

// Pauses at the first press, without arming. An arming left by the pause button is cancelled, so
// its icon and timer do not outlive the pause.
void MainUI_BrimGame::OnBackBtn() {
    if (CanPause()) {
        CancelReadyPause();
        StartRoutine(&MainUI_BrimGame::Pause);
    } else if (MGSysteam::Pause && IsRun()) {
        OnResume();
    }
}

void MainUI_BrimGame::CancelReadyPause() {
    ReadyPause = false;
    readyPauseTimer_.Stop();
    readyPauseTimer_ = {};
    if (MainGame && MainGame->ReadyPauseIcon)
        MainGame->ReadyPauseIcon->SetActive(false);
}

void MainUI_BrimGame::PauseOptionShow() {
    if (!MainGame || !MainGame->UI_PauseOption)
        return;
    MainGame->UI_PauseOption->Play();
    // Locks the retry button in challenge plays; OnRetry checks the mode again on its own.
    MainGame->UI_PauseOption->LockRetrySet(MGSysteam::isChallengeMode());
}

engine::Task<> MainUI_BrimGame::Pause() {
    if (MGSysteam::isChallengeMode() && groupConditionRate) {
        groupConditionRate->ProgressUpdate();
        groupConditionRate->Show();
    }
    TouchPanel::Instance().SetShow(true, false);
    // Wait makes OnResume, OnRetry and OnQuit refuse presses while the menu is opening, since all
    // three require Run.
    MGSysteam::NowGameStatus = Status::Wait;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    PauseOptionShow();
    if (MainGame)
        MainGame->PauseGame();
    SystemSetting::SetScreenAutoRotate(true);
    co_await engine::Delay(PauseMilliseconds);
    // The status may have moved on during the wait, for instance to End, and must not be
    // overwritten. Going back to Run does not continue the play; it only lets the menu's buttons
    // work.
    if (MGSysteam::NowGameStatus == Status::Wait)
        MGSysteam::NowGameStatus = Status::Run;
}

void MainUI_BrimGame::OnResume() {
    if (!IsRun() || !MGSysteam::Pause)
        return;
    SystemSetting::SetScreenAutoRotate(false);
    StartRoutine(&MainUI_BrimGame::Resume);
}

engine::Task<> MainUI_BrimGame::Resume() {
    if (MGSysteam::isChallengeMode())
        GroupConditionRateShowSet(isShowChallengeInfo);
    // Stays Wait until the stage calls back below, so another resume, a retry or a quit is refused
    // in the meantime.
    MGSysteam::NowGameStatus = Status::Wait;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (MainGame && MainGame->UI_PauseOption)
        MainGame->UI_PauseOption->Out();
    co_await engine::Delay(PauseMilliseconds);
    // The stage may have been destroyed during the wait, so it is tested again before use.
    if (!MainGame)
        co_return;
    MainGame->ResumeGame([] {
        MGSysteam::NowGameStatus = Status::Run;
        TouchPanel::Instance().SetShow(false, true);
    });
}

void MainUI_BrimGame::OnRetry() {
    if (!IsRun() || MGSysteam::isChallengeMode() || !MGSysteam::Pause || !MainGame)
        return;
    SystemSetting::SetScreenAutoRotate(false);
    if (MainGame->UI_PauseOption)
        MainGame->UI_PauseOption->Out();
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    TouchPanel::Instance().SetShow(false, true);
    BRIMMainGame* stage = MainGame.Get();
    // Tied to the stage's lifetime rather than this screen's, since the routine works on the stage
    // through a plain pointer.
    engine::Routines::Start({MainGame->Lifetime(), stage}, [stage] { return stage->RetryGame(); });
}

void MainUI_BrimGame::OnQuit() {
    if (!IsRun() || !MGSysteam::Pause)
        return;
    // Set at once rather than in the routine, so a second press on quit, resume or retry during
    // the half-second delay finds no Run and does nothing.
    MGSysteam::NowGameStatus = Status::Wait;
    if (MainGame && MainGame->UI_PauseOption)
        MainGame->UI_PauseOption->Out();
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    StartRoutine(&MainUI_BrimGame::QuitGame);
}

engine::Task<> MainUI_BrimGame::QuitGame() {
    co_await engine::Delay(500);
    if (MainGame) {
        // The music stops with the play: a quit leaves nothing playing behind.
        Music().Stop();
        MainGame->GameEnd(true);
    }
    // The panel's closing runs beside this routine under the panel's own lifetime; the second
    // waited below gives it time to show.
    if (groupConditionRate)
        engine::Routines::Start({groupConditionRate->Lifetime(), groupConditionRate.Get()},
                                [panel = groupConditionRate] { return panel->HideAction(); });
    co_await engine::Delay(1000);
    SystemSetting::SetScreenAutoRotate(true);
    // Reported as result 0 and sent before Reset, as it reads the live counts. A quit bypasses
    // Finish and returns to the previous scene without a result screen.
    PlayReport report = ReportOf(0);
    PlayEnded().Invoke(report);
    MGSysteam::Reset();
    engine::Time::SetTargetFrameRate(SystemSetting::DefFrameRate);
    BRIMSceneManager::BackScene();
}

// ---- the end of play ----

void MainUI_BrimGame::GameEndEvent(int results) {
    if (MGSysteam::NowGameStatus == Status::End)
        return;
    MGSysteam::NowGameStatus = Status::End;
    StartToResult(results);
}

void MainUI_BrimGame::StartToResult(int results) {
    engine::Routines::Start({Lifetime(), this}, [this, results] { return ToResult(results); });
}

// The codes choose the ending: 1 is a plain finish, 2 and 3 add the FC or AP banner, 0 stops at
// once, and -1 and -2 stop at once but still show the FC or AP banner. Every path ends in Finish.
engine::Task<> MainUI_BrimGame::ToResult(int results) {
    BRIMMainGame* stage = MainGame.Get();
    FullComboObj* banner = nullptr;
    if (stage != nullptr) {
        if (results == 2 || results == -1)
            banner = stage->fullComboObjFC.Get();
        else if (results == 3 || results == -2)
            banner = stage->fullComboObjAP.Get();
    }
    auto panelOut = [this] {
        if (groupConditionRate)
            engine::Routines::Start({groupConditionRate->Lifetime(), groupConditionRate.Get()},
                                    [panel = groupConditionRate] { return panel->HideAction(); });
    };
    auto musicStops = [] { ComBGMPlayer::Instance().FadeOut(1.0f); };
    switch (results) {
        case 1: {
            const float remaining = MusicRemaining();
            const bool playing = Music().IsPlaying();
            // Waits until one second before the music ends, so the one-second fade finishes with
            // it: 5 s left gives a wait of 4 s. With under a second left, or no music playing, the
            // fade starts immediately.
            co_await engine::DelaySeconds(playing && remaining >= 1.0f ? remaining - 1.0f : 0.0f);
            musicStops();
            co_await engine::Delay(1000);
            if (MainGame)
                MainGame->GameEnd(false);
            co_await engine::Delay(1000);
            break;
        }
        case 2:
        case 3: {
            if (banner != nullptr)
                banner->ShowFX();
            const float remaining = MusicRemaining();
            const bool playing = Music().IsPlaying();
            // Keeps the banner up for at least 1.7 s while music plays: 10 s left waits 9 s, 1 s
            // left is raised to 2.7 and waits 1.7 s. Without music the wait is 1 s.
            co_await engine::DelaySeconds(playing ? std::max(remaining, 2.7f) - 1.0f : 1.0f);
            musicStops();
            // The banner is a plain pointer taken from the stage before the wait, so the stage is
            // tested again before the banner is used.
            if (banner != nullptr && MainGame)
                banner->OutFX();
            co_await engine::Delay(1000);
            if (MainGame)
                MainGame->GameEnd(false);
            panelOut();
            co_await engine::Delay(1000);
            break;
        }
        case 0:
            musicStops();
            if (MainGame)
                MainGame->GameEnd(true);
            panelOut();
            co_await engine::Delay(500);
            co_await engine::Delay(1000);
            break;
        case -1:
        case -2:
            if (banner != nullptr)
                banner->ShowFX();
            musicStops();
            if (MainGame)
                MainGame->GameEnd(true);
            panelOut();
            // No music is waited for here, so this fixed time is what keeps the banner visible.
            co_await engine::Delay(2000);
            if (banner != nullptr && MainGame)
                banner->OutFX();
            co_await engine::Delay(500);
            co_await engine::Delay(1000);
            break;
        default:
            co_await engine::Delay(1000);
            break;
    }
    Finish(results);
}

void MainUI_BrimGame::Finish(int results) {
    // Lets the report and the scene change happen once, even if two endings get this far.
    if (finishing_)
        return;
    finishing_ = true;
    SystemSetting::SetScreenAutoRotate(true);
    // A regular end arrives here with Pause still unset, unlike a forced or failed one.
    MGSysteam::Pause = true;
    engine::Time::SetTargetFrameRate(SystemSetting::DefFrameRate);
    const PlayReport report = ReportOf(results);
    engine::Log::Message("Play ended: result " + std::to_string(results) + ", score " +
                         std::to_string(report.score) + ", rank " + std::to_string(report.rank));
    if (report.automatic)
        engine::Log::Message(NotRecordedLog);
    PlayEnded().Invoke(report);
    // This path does not call Reset, so the finished play's state is still in place when the
    // result scene is requested. The lobby path below clears it first.
    if (ResultScreenReady) {
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Result);
        return;
    }
    engine::Log::Message(NoResultScreenLog);
    MGSysteam::Reset();
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::MainLobby);
}
