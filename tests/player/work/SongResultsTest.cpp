/*
 * Tests the path from a finished song to its effect on a character's work: score and difficulty
 * become seconds, and time skips, finishes and progress pushes are routed by work type to a work
 * family call. The tests store a work in the save, run CharacterWorkManager or WorkManager, then
 * read what the recording fakes captured. A character argument of -1 stands for the current
 * character, which SetUp makes Hero. The fakes answer without waiting, so most results are checked
 * straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "player/api/PlayerGameAPI.h"
#include "player/services/PlayerServices.h"
#include "player/work/CharacterWorkManager.h"
#include "player/work/WorkManager.h"
#include "rhythm/MGSysteam.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/work/WorkFakes.h"

namespace player_test {
namespace {

// The fixture keeps its own shared pointers to the fakes it hands to PlayerServices, so a test can
// change the answer between calls and read the records afterwards.
class SongResultsTest : public PlayerFixture {
protected:
    static constexpr int Hero = 6;

    void SetUp() override {
        // The base set-up runs first, so the fakes installed below are the ones in place when a
        // test body starts.
        PlayerFixture::SetUp();
        families = std::make_shared<RecordingFamilies>();
        popups = std::make_shared<RecordingPlayerPopups>();
        PlayerServices::SetWorkFamilies(families);
        PlayerServices::SetPopups(popups);
        CharacterWorkManager::SetCharacterID(Hero);
    }
    // Stores a fresh work for Hero in place of the one from an earlier case. The mission ID
    // matters for MissionPoint works, where it decides which finish is called.
    static void Working(eWorkType type, const std::string& missionID = "m") {
        WorkValueStateData work(Hero);
        work.WorkType = type;
        work.MissionID = missionID;
        Save().Set_WorkValueStateData(Hero, work);
    }
    // A play whose score is the given points.
    static void Played(int difficulty, int perfect, int miss) {
        MGSysteam::Difficulty = difficulty;
        // A new score object each time, so points from an earlier call in the same test don't add
        // to this one.
        MGSysteam::musicScore = MusicScore{};
        MGSysteam::musicScore->Perfect_P = perfect;
        MGSysteam::musicScore->Miss = miss;
    }
    // Appends instead of overwriting, so pushed shows how often the callback ran and in what
    // order, not just its last value.
    WorkManager::PushBack Recorder() {
        return [this](bool value) { pushed.push_back(value); };
    }

    std::shared_ptr<RecordingFamilies> families;
    std::shared_ptr<RecordingPlayerPopups> popups;
    std::vector<bool> pushed;
};

TEST_F(SongResultsTest, PushedSecondsFromTheScoreAndTheDifficulty) {
    struct Case {
        int difficulty;
        float rate;
        int seconds;
    };
    // In the rows from 2 to 5 the full push is 600 seconds plus 60 per difficulty, multiplied by
    // the rate: difficulty 3 gives 780 * 0.85 = 663. The product is cut, not rounded, so a rate
    // just under 1 at difficulty 5 gives 899 and not 900.
    const Case cases[] = {{3, 0.85f, 663}, {5, 1.0f, 900}, {5, 0.999999f, 899},
                          {1, 0.0f, 0},    {2, 1.0f, 720}, {4, 0.5f, 420}};
    for (const Case& c : cases)
        EXPECT_EQ(WorkManager::CalWorkPush(Hero, c.difficulty, c.rate), c.seconds)
            << c.difficulty << " " << c.rate;
}

TEST_F(SongResultsTest, ATimePushSkipsTheWorkOfItsKindByTheNegatedSeconds) {
    struct Case {
        eWorkType type;
        std::vector<std::string> calls;
    };
    // The seconds reach the family negated. Festival and None have no time to skip, so neither the
    // family nor the callback is called for them.
    const Case cases[] = {
        {eWorkType::AreaExplore, {"SkipExplore 6 -663"}},
        {eWorkType::BuildingUpgrade, {"SkipUpgrade 6 -663"}},
        {eWorkType::HuntArea, {"SkipHuntArea 6 -663"}},
        {eWorkType::MissionPoint, {"SkipMissionPoint 6 -663"}},
        {eWorkType::Festival, {}},
        {eWorkType::None, {}},
    };
    for (const Case& c : cases) {
        Working(c.type);
        families->calls.clear();
        pushed.clear();
        engine::Task<void> push = WorkManager::WorkPush(Hero, 3, 0.85f, Recorder());
        EXPECT_TRUE(push.IsCompleted());
        EXPECT_EQ(families->calls, c.calls) << static_cast<int>(c.type);
        EXPECT_EQ(pushed, c.calls.empty() ? std::vector<bool>{} : std::vector<bool>{true});
    }
    Working(eWorkType::AreaExplore);
    families->calls.clear();
    // The normal push caps 1.7 at 1 and sends 900 seconds, while the test mode sends 900 * 1.7 =
    // 1530. Both calls also pass an empty callback, which has to be accepted.
    WorkManager::WorkPush(Hero, 5, 1.7f, {}).Forget();
    WorkManager::WorkPushTestMode(Hero, 5, 1.7f, {}).Forget();
    EXPECT_EQ(families->calls, (std::vector<std::string>{"SkipExplore 6 -900", "SkipExplore 6 -1530"}))
        << "only the test mode lets a rate above 1 through";
}

TEST_F(SongResultsTest, ThePushOfTheCurrentPlayUsesItsScoreAndTheCurrentCharacter) {
    Working(eWorkType::HuntArea);
    // A score made of Perfect_P alone is rate 1, so difficulty 5 gives the full 900. GetWorkPush
    // and the task's result hold the positive number; the minus sign appears in the family call.
    Played(5, 100, 0);
    EXPECT_EQ(CharacterWorkManager::GetWorkPush(-1), 900);
    engine::Task<int> push = CharacterWorkManager::WorkPush(-1, Recorder());
    ASSERT_TRUE(push.IsCompleted());
    EXPECT_EQ(push.Result(), 900);
    EXPECT_EQ(families->calls, std::vector<std::string>{"SkipHuntArea 6 -900"});
    Played(5, 0, 100);
    EXPECT_EQ(CharacterWorkManager::GetWorkPush(-1), 0);
}

TEST_F(SongResultsTest, AFailedSkipGoesToItsHandlerWhoseRepeatSendsTheSameSeconds) {
    Working(eWorkType::AreaExplore);
    families->answer = ServerAPIResult::Fail(408, "Server Timeout");
    // The failure itself reports nothing to the callback. After the repeat succeeds pushed holds a
    // single true, so the outcome stays open until one of the two stored actions runs.
    WorkManager::DoSkipExplore(Hero, 663, false, Recorder());
    ASSERT_EQ(popups->failures.size(), 1u);
    EXPECT_EQ(popups->failures[0].code, 408);
    families->answer = ServerAPIResult::Success();
    popups->failures[0].repeat();
    EXPECT_EQ(families->calls, (std::vector<std::string>{"SkipExplore 6 -663", "SkipExplore 6 -663 repeat"}));
    EXPECT_EQ(pushed, std::vector<bool>{true});
    // An error of code 0 reaches the same handler. The first failure is still in the list, hence
    // back() for the new one.
    families->answer = ServerAPIResult::Fail(0, "broken");
    WorkManager::DoSkipExplore(Hero, 10, false, Recorder());
    popups->failures.back().continuation();
    EXPECT_EQ(pushed, (std::vector<bool>{true, false})) << "giving up reports false";
}

TEST_F(SongResultsTest, AFinishByWorkKind) {
    // This row is what sends the mission GT_both to the game task finish. Mission_0_point gets no
    // row here and goes to the mission point finish, although both works have the type
    // MissionPoint.
    PutRow(TableManager::GameTaskTable, std::string("GT_both"), GameTaskData{});
    struct Case {
        eWorkType type;
        std::string missionID;
        std::string call;
    };
    const Case cases[] = {
        {eWorkType::AreaExplore, "m", "FinishExplore_Song 6"},
        {eWorkType::BuildingUpgrade, "m", "FinishUpgrade_Song 6"},
        {eWorkType::Festival, "m", "StartFestival 6"},
        {eWorkType::HuntArea, "m", "FinishHuntArea_Song 6"},
        {eWorkType::MissionPoint, "GT_both", "FinishGameTask_Song 6"},
        {eWorkType::MissionPoint, "Mission_0_point", "FinishMissionPoint_Song 6"},
    };
    for (const Case& c : cases) {
        Working(c.type, c.missionID);
        families->calls.clear();
        pushed.clear();
        CharacterWorkManager::DoWorkResult(Recorder(), true, -1);
        EXPECT_EQ(families->calls, std::vector<std::string>{c.call}) << c.missionID;
        EXPECT_EQ(pushed, (std::vector<bool>{true, true}))
            << "when the popup closes and when the finish returns";
    }
    Save().Remove_WorkValueStateData(Hero);
    families->calls.clear();
    pushed.clear();
    CharacterWorkManager::DoWorkResult(Recorder(), true, -1);
    EXPECT_TRUE(families->calls.empty());
    EXPECT_EQ(pushed, std::vector<bool>{false}) << "no work: false at once";
}

TEST_F(SongResultsTest, TheStoryMovesOnAfterAHuntOrMissionFinishOnlyWhenItSucceeded) {
    struct Case {
        eWorkType type;
        bool success;
        int progressAfter;
    };
    // The last row guards against moving the story on after just any success: exploring succeeds
    // too, yet the progress stays at 1.
    const Case cases[] = {
        {eWorkType::HuntArea, false, 1},     {eWorkType::HuntArea, true, 2},
        {eWorkType::MissionPoint, false, 1}, {eWorkType::MissionPoint, true, 2},
        {eWorkType::AreaExplore, true, 1},
    };
    for (const Case& c : cases) {
        // Put back for each case, because a success leaves 2 behind.
        Save().Get_PlayerInfoData().MainProgress = 1;
        Working(c.type, "Mission_0_point");
        families->answer = c.success ? ServerAPIResult::Success() : ServerAPIResult::Fail(500, "refused");
        WorkManager::DoWorkResult(Recorder(), true, Hero, false);
        // Frames run before the progress is read, so a step made after the finish has time to
        // land, and a wrong step in the failed cases has time to show.
        StepFrames(2);
        EXPECT_EQ(Save().Get_PlayerInfoData().MainProgress, c.progressAfter)
            << static_cast<int>(c.type) << (c.success ? " succeeded" : " failed");
    }
}

TEST_F(SongResultsTest, ARepeatedFinishIsMarkedSoItsFirstTokenIsSentAgain) {
    Working(eWorkType::BuildingUpgrade);
    families->answer = ServerAPIResult::Fail(408, "Server Timeout");
    WorkManager::DoWorkResult(Recorder(), false, Hero, false);
    ASSERT_EQ(popups->failures.size(), 1u);
    families->answer = ServerAPIResult::Success();
    // The answer is switched to success before this call, so the repeated finish ends here and
    // opens no second failure. The same family method runs again, this time with its repeat flag
    // set.
    popups->failures[0].repeat();
    EXPECT_EQ(families->calls,
              (std::vector<std::string>{"FinishUpgrade_Song 6", "FinishUpgrade_Song 6 repeat"}));
}

TEST_F(SongResultsTest, AProgressPushGoesToTheMissionPointFamilyForBothProgressKinds) {
    // Festival and MissionPoint advance by progress, not by time, so they share one family call.
    // The clear flag is recorded as 1 or 0.
    for (eWorkType type : {eWorkType::Festival, eWorkType::MissionPoint}) {
        Working(type);
        families->calls.clear();
        CharacterWorkManager::ProgressPush(-1, true, Recorder());
        CharacterWorkManager::ProgressPush(-1, false, Recorder());
        EXPECT_EQ(families->calls,
                  (std::vector<std::string>{"WorkProgressPush 6 1", "WorkProgressPush 6 0"}));
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Message, "CharID6"));
}

TEST_F(SongResultsTest, AFailedChoiceEventGivesUpByLeavingTheIsland) {
    // Replaces the whole work manager with one whose two challenge calls fail, since these calls
    // go through PlayerGameAPI and not through the work families. The getter throws, so an
    // unexpected use of it fails the test.
    class FailingWork final : public IWorkManager {
    public:
        IWorkManager_Getter& WorkManager_Getter() override { throw std::logic_error("unused"); }
        engine::Task<ServerAPIResult> DoSPChallengeResult(int, bool, bool) override {
            co_return ServerAPIResult::Fail(408, "Server Timeout");
        }
        engine::Task<ServerAPIResult> DoSPEventResult(int, int, bool) override {
            co_return ServerAPIResult::Fail(408, "Server Timeout");
        }
    };
    PlayerGameAPI::SetWorkManager(std::make_shared<FailingWork>());
    CharacterWorkManager::DoSPEventResult(1).Forget();
    ASSERT_EQ(popups->failures.size(), 1u);
    popups->failures[0].continuation();
    EXPECT_EQ(popups->lobbyExits, 1);
    // Giving up differs between the two calls: the choice event leaves to the lobby, while the
    // challenge hands false to its callback.
    CharacterWorkManager::DoSPChallengeResult(true, Recorder()).Forget();
    ASSERT_EQ(popups->failures.size(), 2u);
    popups->failures[1].continuation();
    EXPECT_EQ(pushed, std::vector<bool>{false});
}

}  // namespace
}  // namespace player_test
