/*
 * Runs the whole application headless, from start-up to the title and then into the game scene,
 * and checks how plays start, pause, end and return to the lobby. The fixture registers the
 * modules, loads the first scene and collects each report the play screen sends when a play ends.
 * Tests choose a song through static selection values, act through the screen's methods, its
 * buttons or key presses, and step frames until a state is reached. Settings and modes are static
 * and outlive a scene, so they have to be put back by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "anim/AnimSetup.h"
#include "core/scenes/BRIMSceneManager.h"
#include "core/settings/MGSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/startup/CoreSetup.h"
#include "core/tween/Tool_Tween.h"
#include "data/DataSetup.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectFinder.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "engine/ui/Button.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/ChallengeConditionSource.h"
#include "rhythm/FullComboObj.h"
#include "rhythm/FullComboObjA.h"
#include "rhythm/FullComboObjB.h"
#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MainUI_BrimGame.h"
#include "rhythm/RhythmSetup.h"
#include "rhythm/UIPauseOptionObj.h"
#include "tests/widgets/support/QuietServices.h"
#include "ui/UiSetup.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/WidgetsSetup.h"

namespace rhythm_test {
namespace {

// Frame time in seconds, which turns the frame limits below into game time: 300 frames are 10
// seconds, 3000 are 100.
constexpr double Step = 1.0 / 30.0;

// The game as the application runs it, headless: the start-up up to the title, then the game scene
// for a chosen song and difficulty, with the play screen driving the stage.
class PlayScreenTest : public engine::HeadlessFixture {
protected:
    PlayScreenTest() : HeadlessFixture(Step) {}

    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine::AssetCatalogue::ResetMain();
        // The data folder is redirected before anything registers or loads, so what the start-up
        // reads and writes stays in this test's own folder.
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "rhythm-play-screen");
        engine::DataFolder::SetOverride(folder_);
        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::EventSystem>();
        // The tests go from the title to the game and on to the lobby; without this the event
        // system would go with the first scene change.
        engine::SceneManager::DontDestroyOnLoad(events);
        widgets_test::FillQuietServices();
        AnimSetup::Register();
        const std::string first = CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        RhythmSetup::Register();
        // Connected before the first scene loads, so no report can come before the listener is
        // there.
        ended_ = MainUI_BrimGame::PlayEnded().Connect(
            [this](const MainUI_BrimGame::PlayReport& report) { reports.push_back(report); });
        // CoreSetup names the first scene, but it is loaded only once the other modules have
        // registered too.
        ASSERT_TRUE(engine::SceneManager::LoadScene(first));
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Title"; }, 3000));
    }
    void TearDown() override {
        // Automatic play is a static setting; left on, it would play the charts of later tests in
        // the same process.
        MGSetting::AutoPlay = false;
        // The base tears down first, while the data folder, catalogue and font are still the ones
        // the objects were built with.
        HeadlessFixture::TearDown();
        engine::DataFolder::ClearOverride();
        engine::AssetCatalogue::ResetMain();
        engine::FontLibrary::Reset();
    }

    // Opens the game scene for a chart and steps until its music plays.
    void Play(int song, int difficulty) {
        // The selection is set before the scene change because the game scene is built for the
        // song and difficulty chosen at that moment.
        MGSysteam::SongID = song;
        MGSysteam::Difficulty = difficulty;
        BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MGGame"; }, 200));
        // The stage may not be there in the first frames, so the condition tests for null before
        // asking about the music. The limit of 1200 frames gives loading and the lead-in 40
        // seconds.
        ASSERT_TRUE(StepUntil([] { return Stage() != nullptr && Stage()->MusicStarted(); }, 1200));
    }
    // Looked up afresh on each call, since a scene change destroys the stage; a pointer kept
    // across one would dangle. The result is null when no stage exists.
    static BRIMMainGame* Stage() { return engine::ObjectFinder::FindFirst<BRIMMainGame>(); }
    static MainUI_BrimGame* Screen() { return engine::ObjectFinder::FindFirst<MainUI_BrimGame>(); }
    // Reports add up over a test, so this succeeds at once if one has already arrived.
    bool StepUntilReported(int maxFrames) {
        return StepUntil([this] { return !reports.empty(); }, maxFrames);
    }

    std::vector<MainUI_BrimGame::PlayReport> reports;

private:
    std::filesystem::path folder_;
    // Members are destroyed in reverse order, so this connection goes before the vector its
    // listener appends to.
    engine::ScopedConnection ended_;
};

TEST_F(PlayScreenTest, AnAutomaticPlayEndsWithTheAllPerfectBannerAndReturnsToTheLobbyUnrecorded) {
    // Set before the play starts, so that no note is left to the player and the full score can be
    // reached.
    MGSetting::AutoPlay = true;
    Play(6, 2);
    EXPECT_EQ(MGSysteam::SongName(), "First Light Harbor") << "the catalogue's name";
    ASSERT_TRUE(StepUntil([] { return MGSysteam::NowGameStatus == MGSysteam::GameStatus::End; }, 2000));
    // The status turns to End before the banner is checked; the short wait gives it time to become
    // active.
    StepSeconds(0.3);
    // The stage holds the banner through a more general type, and the cast gives null if it is of
    // another kind.
    auto* allPerfect = dynamic_cast<FullComboObjB*>(Stage()->fullComboObjAP.Get());
    ASSERT_NE(allPerfect, nullptr);
    EXPECT_TRUE(allPerfect->MovePoint->ActiveSelf()) << "result 3 brings the all-perfect banner";
    ASSERT_TRUE(StepUntilReported(600));
    // One play must report exactly once, even though frames go on after its end.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].results, 3);
    EXPECT_EQ(reports[0].perfectPlus, reports[0].noteTotal);
    EXPECT_EQ(reports[0].score, 1000000);
    EXPECT_EQ(reports[0].rank, 8);
    EXPECT_TRUE(reports[0].automatic);
    EXPECT_TRUE(Log().Contains(MainUI_BrimGame::NotRecordedLog));
    EXPECT_TRUE(Log().Contains(MainUI_BrimGame::NoResultScreenLog));
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MainLobby"; }, 200));
    // The lobby may play music of its own; the check fails only if the player is running and its
    // type is still BGM.
    EXPECT_FALSE(ComBGMPlayer::Instance().BGMPlayer().IsPlaying() &&
                 ComBGMPlayer::Instance().NowBGMType() == ComBGMPlayer::BGMType::BGM);
}

TEST_F(PlayScreenTest, AMissingChartShowsAMessageAndGoesBack) {
    // Play is not used here, because it waits for music that never starts without a chart.
    MGSysteam::SongID = 42;
    MGSysteam::Difficulty = 2;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
    ASSERT_TRUE(StepUntilReported(300));
    EXPECT_TRUE(reports[0].chartUnavailable);
    EXPECT_TRUE(Log().Contains("無資料"));
    EXPECT_FALSE(Stage()->MusicStarted());
    // The message waits for the player; closing it goes back to where the play was chosen from.
    StepFrames(60);
    auto* message = engine::ObjectFinder::FindFirst<PopupUI_Message>();
    ASSERT_NE(message, nullptr);
    message->ClickX();
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MainLobby"; }, 300));
}

// Two flags matter here: Pause says whether the play is stopped, while NowGameStatus says whether
// the screen takes input. Wait with Pause on means the panel is still moving; Run with Pause on
// means the panel is open and its buttons work.
TEST_F(PlayScreenTest, OneTapOnThePauseButtonAsksAndASecondPausesWhileTheBackKeyPausesAtOnce) {
    Play(1, 1);
    MainUI_BrimGame& screen = *Screen();
    screen.OnPauseBtn();
    EXPECT_TRUE(screen.ReadyPause);
    EXPECT_TRUE(Stage()->ReadyPauseIcon->ActiveSelf());
    EXPECT_FALSE(MGSysteam::Pause);
    // Just longer than the one second for which the first tap stays valid.
    StepSeconds(1.1);
    EXPECT_FALSE(screen.ReadyPause) << "the confirmation lasts one second";
    EXPECT_FALSE(Stage()->ReadyPauseIcon->ActiveSelf());
    // The earlier tap has expired, so this one asks again, and the next, one frame later, falls
    // within the second and pauses.
    screen.OnPauseBtn();
    StepFrame();
    screen.OnPauseBtn();
    StepFrame();
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_TRUE(Stage()->UI_PauseOption->Shown());
    EXPECT_FALSE(ComBGMPlayer::Instance().BGMPlayer().IsPlaying());
    // During the pause animation the buttons do nothing.
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Wait);
    // Pressed while the status is Wait, so it must be ignored: after 0.8 seconds the panel is
    // ready but the play is still paused.
    screen.OnResume();
    StepSeconds(0.8);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Run);
    EXPECT_TRUE(MGSysteam::Pause);
    // The back key resumes: the ready count, then the play goes on.
    PressKey(engine::KeyCode::Escape);
    // 0.8 seconds for the panel's animation, as above, and 1.7 more for the ready count.
    StepSeconds(0.8 + 1.7);
    EXPECT_FALSE(MGSysteam::Pause);
    EXPECT_TRUE(ComBGMPlayer::Instance().BGMPlayer().IsPlaying());
    PressKey(engine::KeyCode::Escape);
    // Three frames are far less than a confirmation would last, and no second press is made: the
    // back key pauses without asking.
    StepFrames(3);
    EXPECT_TRUE(MGSysteam::Pause);
}

TEST_F(PlayScreenTest, AQuitFromThePausePanelLeavesNothingPlayingAndGoesBack) {
    Play(1, 1);
    MainUI_BrimGame& screen = *Screen();
    // Without the confirmation step a single call to OnPauseBtn pauses.
    screen.UseReadyPause = false;
    screen.OnPauseBtn();
    // The panel's buttons do nothing until its animation is over, so the quit has to wait.
    StepSeconds(0.8);
    Stage()->UI_PauseOption->QuitButton->Press();
    ASSERT_TRUE(StepUntilReported(200));
    // A play that is broken off reports result 0.
    EXPECT_EQ(reports[0].results, 0);
    EXPECT_FALSE(ComBGMPlayer::Instance().BGMPlayer().IsPlaying());
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "MainLobby"; }, 200));
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Ready);
}

TEST_F(PlayScreenTest, APauseAndAQuitDuringTheLeadInNeverStartTheMusic) {
    MGSysteam::SongID = 1;
    MGSysteam::Difficulty = 1;
    BRIMSceneManager::ToScene(BRIMSceneManager::Scene::Game);
    // Play would step past the lead-in to the music, so the scene is opened by hand and stopped
    // while the lead-in runs.
    ASSERT_TRUE(StepUntil([] { return Stage() != nullptr && Stage()->LeadInRunning(); }, 600));
    MainUI_BrimGame& screen = *Screen();
    screen.UseReadyPause = false;
    screen.OnPauseBtn();
    StepSeconds(0.8);
    ASSERT_TRUE(MGSysteam::Pause);
    Stage()->UI_PauseOption->QuitButton->Press();
    ASSERT_TRUE(StepUntilReported(200));
    // One more second after the report gives a start that was still pending the time to show
    // itself.
    StepSeconds(1.0);
    // The stage may already be gone with its scene, which also counts as never having started the
    // music.
    EXPECT_FALSE(Stage() != nullptr && Stage()->MusicStarted());
    EXPECT_FALSE(ComBGMPlayer::Instance().BGMPlayer().IsPlaying() &&
                 ComBGMPlayer::Instance().NowBGMType() == ComBGMPlayer::BGMType::BGM);
    EXPECT_EQ(MGSysteam::AllNote(), 0);
}

TEST_F(PlayScreenTest, RetryIsRefusedInChallengePlaysAndItsButtonIsDimmed) {
    Play(1, 1);
    // Set after the play has begun but before the panel opens, so the lock must come from the mode
    // at the time of the pause.
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
    MainUI_BrimGame& screen = *Screen();
    screen.UseReadyPause = false;
    screen.OnPauseBtn();
    StepSeconds(0.8);
    EXPECT_TRUE(Stage()->UI_PauseOption->isLockRetry);
    // Called directly, past the dimmed button, to show that the screen itself refuses the retry.
    // The play stays paused and the panel usable.
    screen.OnRetry();
    StepSeconds(1.0);
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Run);
}

// A game-task play shows the condition of the challenge being played (the one its popup showed), not
// ticked while nothing is scored yet.
TEST_F(PlayScreenTest, AGameTaskPlayShowsItsChallengesConditionUntickedAtTheStart) {
    // Set before the play starts, as the panel is checked right at its start; the 600000 given
    // here must come back in its text.
    ChallengeConditionSource::Set([] { return ChallengeConditionSource::Condition{2, 600000, 0}; });
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
    Play(1, 1);
    GroupConditionRateGame& panel = *Screen()->groupConditionRate;
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.TextCondition->GetText(), "Score at least 600000");
    EXPECT_FALSE(panel.ImageClear->GetGameObject().ActiveSelf()) << "score 0 meets no condition yet";
    EXPECT_FALSE(panel.IsFailed());
    // The source and the mode are static, so both are cleared for the tests that follow.
    ChallengeConditionSource::Set(nullptr);
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
}

// While automatic play is on the play screen says so, from the start of a play when it was left on and
// from the moment the A key switches it on; any such play is automatic, switched off again or not.
TEST_F(PlayScreenTest, WhileAutomaticPlayIsOnThePlayScreenSaysSo) {
    MGSetting::AutoPlay = true;
    Play(1, 1);
    engine::GameObject& mark = *Screen()->AutoPlayMark;
    EXPECT_TRUE(mark.ActiveInHierarchy()) << "left on from an earlier play";
    const engine::ui::Text* text = mark.GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Automatic play: not recorded");
    EXPECT_TRUE(MGSysteam::AutoPlayUsed());
    // The mark follows the setting and disappears, but the record that automatic play was used
    // stays for the rest of the play.
    MGSetting::AutoPlay = false;
    StepFrames(2);
    EXPECT_FALSE(mark.ActiveInHierarchy());
    EXPECT_TRUE(MGSysteam::AutoPlayUsed()) << "switched off, still no play of the player's";
}

TEST_F(PlayScreenTest, TheAKeySwitchesAutomaticPlayAndTheMarkThatSaysSo) {
    if (!engine::DevelopmentBuild)
        GTEST_SKIP() << "a shipping build has no debug keys";
    Play(1, 1);
    engine::GameObject& mark = *Screen()->AutoPlayMark;
    // Both start off, so what is seen later can only come from the key.
    EXPECT_FALSE(MGSysteam::AutoPlayUsed());
    EXPECT_FALSE(mark.ActiveInHierarchy());
    PressKey(engine::KeyCode::A);
    StepFrames(2);
    EXPECT_TRUE(mark.ActiveInHierarchy());
    EXPECT_TRUE(MGSysteam::AutoPlayUsed()) << "switched on during the play";
    // The same key switches back; only the mark goes away.
    PressKey(engine::KeyCode::A);
    StepFrames(2);
    EXPECT_FALSE(mark.ActiveInHierarchy());
    EXPECT_TRUE(MGSysteam::AutoPlayUsed()) << "switched off again, still no play of the player's";
}

TEST_F(PlayScreenTest, AFullComboEndShowsTheFullComboBanner) {
    Play(1, 1);
    // Ends the play directly with result 2, so no full combo has to be played.
    Screen()->GameEndEvent(2);
    StepSeconds(1.0);
    auto* fullCombo = dynamic_cast<FullComboObjA*>(Stage()->fullComboObjFC.Get());
    ASSERT_NE(fullCombo, nullptr);
    EXPECT_TRUE(fullCombo->MainFXObj->GetGameObject().ActiveSelf());
    EXPECT_TRUE(fullCombo->WordObj[3]->GetGameObject().ActiveSelf());
    // The report comes after the banner, so the wait goes on from there.
    ASSERT_TRUE(StepUntilReported(2000));
    EXPECT_EQ(reports[0].results, 2);
}

TEST_F(PlayScreenTest, APlayAlsoEndsWhenTheMusicHasFinishedAndNothingIsLeftOnScreen) {
    MGSetting::AutoPlay = true;
    Play(1, 1);
    // A total the judged notes never reach (as a chart whose notes cannot all come would have).
    const int total = MGSysteam::musicScore->StoredNoteTotal();
    // Five notes will never come, so the count cannot end the play and only the end of the music
    // can. With all real notes at the top grade the result is still 1, not 3, because total is
    // less than total + 5.
    MGSysteam::musicScore->SetNoteTotal(total + 5);
    ASSERT_TRUE(StepUntilReported(2500));
    EXPECT_TRUE(Log().Contains("The music has ended; the play ends"));
    EXPECT_EQ(reports[0].results, 1);
    EXPECT_EQ(reports[0].perfectPlus, total);
}

TEST_F(PlayScreenTest, TheDebugKeysOfADevelopmentBuild) {
    if (!engine::DevelopmentBuild)
        GTEST_SKIP() << "a shipping build has no debug keys";
    Play(1, 1);
    // One press raises the speed from 1.0 to 1.1, and the music's pitch must follow so that sound
    // and notes stay together.
    PressKey(engine::KeyCode::KeypadPlus);
    StepFrames(2);
    EXPECT_NEAR(MGControlSystem::EditPlaySpeed(), 1.1f, 1e-6);
    EXPECT_NEAR(ComBGMPlayer::Instance().BGMPlayer().Pitch(), 1.1f, 1e-6);
    EXPECT_TRUE(Log().Contains("EditPlaySpeed1.1"));
    PressKey(engine::KeyCode::A);
    StepFrames(2);
    EXPECT_TRUE(MGSetting::AutoPlay);
    // A new play starts at normal speed.
    MGControlSystem::Instance().BeginLeadIn(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::EditPlaySpeed(), 1.0f);
    EXPECT_FLOAT_EQ(MGControlSystem::deltaTimeCorrectValue(), MGControlSystem::DefaultCorrectValue);
    // This key breaks off the play, which reports result 0 like a quit.
    PressKey(engine::KeyCode::E);
    ASSERT_TRUE(StepUntilReported(300));
    EXPECT_EQ(reports[0].results, 0);
    EXPECT_TRUE(reports[0].automatic || MGSetting::AutoPlay);
}

}  // namespace
}  // namespace rhythm_test
