#include "core/scenes/BRIMSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scenes/GameScenes.h"
#include "core/services/CoreServices.h"
#include "engine/base/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

using Scene = BRIMSceneManager::Scene;

// Frame times add up 1/60 steps, so whole seconds come out a rounding error apart.
constexpr double TimeTolerance = 1e-6;

// One popup call with the engine time at which it came, so that tests can measure the gap between
// showing and hiding.
struct TimedCall {
    std::string what;
    double time = 0.0;
};

class RecordingLoadingPopup : public ILoadingPopup {
public:
    void Show() override { calls.push_back({"Show", engine::Time::TimeSinceStart()}); }
    void Hide() override { calls.push_back({"Hide", engine::Time::TimeSinceStart()}); }
    std::vector<TimedCall> calls;
};

// Keeps just the process names, in the order they were reported; initialising does nothing.
class RecordingAnalytics : public IAnalyticsManager {
public:
    void InitializeAsync() override {}
    void AnalyticsInProcess(const std::string& process) override { processes.push_back(process); }
    std::vector<std::string> processes;
};

class BRIMSceneManagerTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Scenes are registered before any test asks for a move, because the manager loads them by
        // name.
        GameScenes::Register();
        CoreServices::SetLoadingPopup(popup);
        CoreServices::SetAnalyticsManager(analytics);
    }

    // Moves and steps until the switch has ended (loaded scene and loading page both done).
    void MoveTo(Scene scene) {
        BRIMSceneManager::ToScene(scene);
        FinishSwitch();
    }
    // A move that uses the popup waits one second before the switch and one after it, so 2.1
    // seconds covers both with a margin. Moves without the popup are long finished by then.
    void FinishSwitch() { StepSeconds(2.1); }

    // Puts the manager in a scene without recording anything.
    void StartIn(Scene scene) {
        BRIMSceneManager::SetNowScene(scene);
        StepFrame();
    }

    // Shared with CoreServices, so a test can read the recorded calls while the manager uses the
    // same object. The fixture is built anew for each test, so the records start empty.
    std::shared_ptr<RecordingLoadingPopup> popup = std::make_shared<RecordingLoadingPopup>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(BRIMSceneManagerTest, StartsOnTitleWithoutHistory) {
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::Title);
    EXPECT_TRUE(BRIMSceneManager::PreviousScenes().empty());
}

// The moves must not be empty, since the test compares the final scene with the last of them.
struct HistoryCase {
    const char* name;
    Scene start;
    std::vector<Scene> moves;
    std::vector<Scene> expectedHistory;
};

class BRIMSceneHistoryTest : public BRIMSceneManagerTest,
                             public ::testing::WithParamInterface<HistoryCase> {};

// What is recorded is the scene left, not the one entered. From the lobby to Song records
// MainLobby, Song to Game records Song, and Game to Result records nothing, which gives
// {MainLobby, Song}.
TEST_P(BRIMSceneHistoryTest, RecordsByTheSceneBeingLeft) {
    const HistoryCase& c = GetParam();
    StartIn(c.start);
    for (Scene move : c.moves)
        MoveTo(move);
    EXPECT_EQ(BRIMSceneManager::PreviousScenes(), c.expectedHistory);
    EXPECT_EQ(BRIMSceneManager::NowScene(), c.moves.back());
}

// A scene equal to the newest entry is not added again, but it may return later in the list. In
// KeepsTheLastFive seven departures are recorded (Song, Store, Map, Song, Store, Map, Song) and
// the two oldest drop out. In LeavingTheLobbyStartsAfresh, Song, Store and Map are cleared when
// the lobby is left, so just MainLobby remains.
INSTANTIATE_TEST_SUITE_P(
    Moves, BRIMSceneHistoryTest,
    ::testing::Values(HistoryCase{"LobbyToResult",
                                  Scene::MainLobby,
                                  {Scene::Song, Scene::Game, Scene::Result},
                                  {Scene::MainLobby, Scene::Song}},
                      HistoryCase{"SongLeftTwiceRecordsOnce",
                                  Scene::MainLobby,
                                  {Scene::Song, Scene::SongInfo, Scene::Song, Scene::Game},
                                  {Scene::MainLobby, Scene::Song}},
                      HistoryCase{"KeepsTheLastFive",
                                  Scene::Song,
                                  {Scene::Store, Scene::Map, Scene::Song, Scene::Store, Scene::Map,
                                   Scene::Song, Scene::Store},
                                  {Scene::Map, Scene::Song, Scene::Store, Scene::Map, Scene::Song}},
                      HistoryCase{"LeavingTheLobbyStartsAfresh",
                                  Scene::Song,
                                  {Scene::Store, Scene::Map, Scene::MainLobby, Scene::Store},
                                  {Scene::MainLobby}},
                      HistoryCase{"OtherScenesRecordNothing",
                                  Scene::Title,
                                  {Scene::Game, Scene::Result, Scene::SongInfo, Scene::Edit, Scene::Wait,
                                   Scene::Logo},
                                  {}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

TEST_F(BRIMSceneManagerTest, BackSceneReturnsToTheLastEntryAndRemovesIt) {
    StartIn(Scene::MainLobby);
    MoveTo(Scene::Song);
    MoveTo(Scene::Game);
    MoveTo(Scene::Result);
    ASSERT_EQ(BRIMSceneManager::PreviousScenes(), (std::vector<Scene>{Scene::MainLobby, Scene::Song}));

    // Going back takes Song off the end of the history, and as Result is not a recorded scene,
    // nothing is added in its place.
    BRIMSceneManager::BackScene();
    FinishSwitch();

    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::Song);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Song");
    EXPECT_EQ(BRIMSceneManager::PreviousScenes(), std::vector<Scene>{Scene::MainLobby});
    // The log line joins a fixed label and the name of the scene returned to.
    EXPECT_TRUE(Log().Contains("PreviousScenesSong"));
}

// An empty history falls back to the lobby, and the log line that names a history entry is not
// written.
TEST_F(BRIMSceneManagerTest, BackSceneWithoutHistoryGoesToTheLobby) {
    StartIn(Scene::Result);
    BRIMSceneManager::BackScene();
    FinishSwitch();
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::MainLobby);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainLobby");
    EXPECT_FALSE(Log().Contains("PreviousScenes"));
}

TEST_F(BRIMSceneManagerTest, BackSceneFromGameDoesNotRecordTheGame) {
    StartIn(Scene::MainLobby);
    MoveTo(Scene::Song);
    MoveTo(Scene::Game);
    BRIMSceneManager::BackScene();
    FinishSwitch();
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::Song);
    // Song was taken off by the way back and Game was never put on, so the next step back would
    // lead to the lobby.
    EXPECT_EQ(BRIMSceneManager::PreviousScenes(), std::vector<Scene>{Scene::MainLobby});
}

struct LoadedSceneCase {
    Scene scene;
    const char* loaded;
};

// Pairs a logical scene with the engine scene that must be active after moving there.
class BRIMLoadedSceneTest : public BRIMSceneManagerTest,
                            public ::testing::WithParamInterface<LoadedSceneCase> {};

TEST_P(BRIMLoadedSceneTest, LoadsTheSceneThatServesTheLogicalScene) {
    StartIn(Scene::Title);
    MoveTo(GetParam().scene);
    // Checks the scene that was really loaded; the next line checks that the name lookup gives the
    // same answer.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), GetParam().loaded);
    EXPECT_EQ(BRIMSceneManager::LoadedSceneName(GetParam().scene), GetParam().loaded);
}

// Several logical scenes share one engine scene: Wait, Logo, Store, SongInfo and Edit all load
// "Song". The active engine scene therefore does not tell which logical scene is current. The
// suite also moves from Title to Title, which must end in the "Title" scene.
INSTANTIATE_TEST_SUITE_P(
    EveryScene, BRIMLoadedSceneTest,
    ::testing::Values(LoadedSceneCase{Scene::Wait, "Song"}, LoadedSceneCase{Scene::Logo, "Song"},
                      LoadedSceneCase{Scene::Title, "Title"}, LoadedSceneCase{Scene::Song, "Song"},
                      LoadedSceneCase{Scene::Store, "Song"}, LoadedSceneCase{Scene::Map, "MainGame"},
                      LoadedSceneCase{Scene::SongInfo, "Song"}, LoadedSceneCase{Scene::Game, "MGGame"},
                      LoadedSceneCase{Scene::Result, "Result"}, LoadedSceneCase{Scene::Edit, "Song"},
                      LoadedSceneCase{Scene::MainLobby, "MainLobby"}));

TEST_F(BRIMSceneManagerTest, MoveIntoTheMapWaitsBehindTheLoadingPopup) {
    StartIn(Scene::MainLobby);
    const double start = engine::Time::TimeSinceStart();
    BRIMSceneManager::ToScene(Scene::Map);

    // The popup is shown inside the call itself, before any frame is stepped, while the current
    // scene stays the old one.
    ASSERT_EQ(popup->calls.size(), 1u);
    EXPECT_EQ(popup->calls[0].what, "Show");
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::MainLobby);

    // Still waiting just short of the first second.
    StepSeconds(0.95);
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::MainLobby);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "MainGame");

    ASSERT_TRUE(StepUntil([] { return BRIMSceneManager::NowScene() == Scene::Map; }));
    const double switched = engine::Time::TimeSinceStart();
    // The lower bound allows for the rounding of summed frame times; without the tolerance, a wait
    // of exactly one second could measure slightly less.
    EXPECT_GE(switched - start, 1.0 - TimeTolerance);
    // The logical scene changes first and the engine scene becomes active with the next frame, so
    // the name is checked after one more step.
    StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainGame");
    EXPECT_EQ(popup->calls.size(), 1u) << "the popup stays up while the scene loads";

    ASSERT_TRUE(StepUntil([this] { return popup->calls.size() == 2; }));
    EXPECT_EQ(popup->calls[1].what, "Hide");
    // The popup stays for at least a second after the switch, which together with the second
    // before it makes the two seconds checked next.
    EXPECT_GE(popup->calls[1].time - switched, 1.0 - TimeTolerance);
    EXPECT_GE(popup->calls[1].time - start, 2.0 - TimeTolerance);
}

TEST_F(BRIMSceneManagerTest, MoveOutOfTheMapAlsoUsesTheLoadingPopup) {
    StartIn(Scene::Map);
    const double start = engine::Time::TimeSinceStart();
    BRIMSceneManager::ToScene(Scene::MainLobby);
    // Waits for the second popup call instead of a fixed time, so the test fails if the popup is
    // not hidden before StepUntil gives up.
    ASSERT_TRUE(StepUntil([this] { return popup->calls.size() == 2; }));
    EXPECT_EQ(popup->calls[0].what, "Show");
    EXPECT_EQ(popup->calls[1].what, "Hide");
    EXPECT_GE(popup->calls[1].time - start, 2.0 - TimeTolerance);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainLobby");
}

TEST_F(BRIMSceneManagerTest, OtherMovesSwitchAtOnceWithoutThePopup) {
    StartIn(Scene::MainLobby);
    BRIMSceneManager::ToScene(Scene::Song);
    EXPECT_EQ(BRIMSceneManager::NowScene(), Scene::Song) << "set before the new scene's objects exist";
    StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Song");
    // Steps past the length of a move with the popup, so that a late Show or Hide would be caught
    // too.
    StepSeconds(2.1);
    EXPECT_TRUE(popup->calls.empty());
}

TEST_F(BRIMSceneManagerTest, ReportsEachTargetToAnalytics) {
    StartIn(Scene::MainLobby);
    MoveTo(Scene::Map);
    MoveTo(Scene::MainLobby);
    MoveTo(Scene::SongInfo);
    BRIMSceneManager::BackScene();
    FinishSwitch();
    // The last entry comes from going back: leaving the lobby for SongInfo had left MainLobby as
    // the sole history entry. Returning is reported like any other move.
    EXPECT_EQ(analytics->processes, (std::vector<std::string>{"Map", "MainLobby", "SongInfo", "MainLobby"}));
}

TEST_F(BRIMSceneManagerTest, NewSceneCanReadWhereItIs) {
    // Starts at a value other than the expected one, so a builder that never ran would fail the
    // test.
    Scene seenByBuilder = Scene::Wait;
    // The builder runs during the load and must already see the new scene, because objects made
    // there may ask where they are. It captures a local by reference, which is sound here since
    // the load finishes inside MoveTo.
    GameScenes::AddBuilder("MGGame", [&seenByBuilder] { seenByBuilder = BRIMSceneManager::NowScene(); });
    StartIn(Scene::Song);
    MoveTo(Scene::Game);
    EXPECT_EQ(seenByBuilder, Scene::Game);
}

}  // namespace
