// The mission-point operations on the device: a start and its refusals, the progress pushes, the
// collects from the marker and from the song result (rewards, experience, search-point counters, the
// record removed or reset), the skip and the finish check.
#include <gtest/gtest.h>

#include "island/base/work/IslandRecords.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/points/MissionPointRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

// Wraps the start and the song push of a mission point, so that the tests read as the steps of a
// run. Each test stores its own points first.
class MissionPointRulesTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        points = MissionsGameAPI::MakeLocalMissionPointManager();
    }
    // The song passed is number 7, which the first test finds again in the challenge of the last
    // point.
    ServerAPIResult Start(const std::string& id, int CharID = Hero, int props = -1) {
        return Finish(points->DoMissionPoint(Map, id, CharID, props, 7, false));
    }
    // The point decided by a song: a cleared one takes the song just played.
    void Push(bool clear) {
        if (clear)
            NextPlay();
        // A fatal failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Finish(points->WorkProgressPush(Hero, clear, false)).IsSuccess);
    }
    static int Count(int item) { return ItemManager::GetItemCount(Map, item); }

    std::shared_ptr<IMissionPointManager> points;
};

TEST_F(MissionPointRulesTest, AClearedMissionPaysEveryPointAndTheExtraRewardAndLeavesTheMap) {
    StorePoint("M", {100000, 100001, 100002}, 15);
    ASSERT_TRUE(Start("M").IsSuccess);
    // Refers to the saved record itself. The collect removes a cleared point from the save, so
    // this reference and the one to the work must not be read after it.
    const MissionValueStateData& started = *IslandRecords::FindMission(Map, "M");
    EXPECT_EQ(started.State, eMissionPointState::Working);
    EXPECT_EQ(started.CharID, Hero);
    EXPECT_EQ(started.PointDatas.back().MusicChallengeData->SongId, 7)
        << "the last point plays the chosen song";
    // Only the last point carries a challenge with the chosen song; the first has none.
    EXPECT_FALSE(started.PointDatas.front().MusicChallengeData.has_value());
    const WorkValueStateData& work = *IslandRecords::FindWork(Hero);
    EXPECT_EQ(work.WorkType, eWorkType::MissionPoint);
    EXPECT_EQ(work.MissionID, "M");
    // A mission point's work has mode 1, where a hunt's has 0.
    EXPECT_EQ(work.Mode, 1);
    EXPECT_EQ(work.UseItem, -1);

    // Two cleared pushes out of three decide nothing. The third settles the mission and moves it
    // to Finish.
    Push(true);
    Push(true);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->State, eMissionPointState::Working);
    Push(true);
    // TasksFinish holds the verdict: 1 for cleared, -1 for failed and 0 while nothing is decided.
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->TasksFinish, 1);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->State, eMissionPointState::Finish);

    const int material = Count(200013);
    const int stones = Count(MissionPointSystem::WhiteStoneID);
    std::vector<bool> told;
    ASSERT_TRUE(Finish(points->FinishMissionPoint(
                           Map, "M", [&](bool closed) { told.push_back(closed); }, false))
                    .IsSuccess);
    EXPECT_EQ(told, std::vector<bool>{true});
    // The three points pay 1, 2 and 3 of the same material, so 6 in total shows that none was left
    // out.
    EXPECT_EQ(Count(200013), material + 1 + 2 + 3);
    // The extra reward for clearing the whole mission is 5 white stones, on top of what the points
    // pay.
    EXPECT_EQ(Count(MissionPointSystem::WhiteStoneID), stones + 5);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M"), nullptr) << "a cleared point leaves the map";
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    // The counters are keyed by the ID written as text, and each point of the run counts once.
    for (int id : {100000, 100001, 100002})
        EXPECT_EQ(*Save().Get_PlayerInfoData().SearchPointFinishTimes.Find(std::to_string(id)), 1) << id;
}

TEST_F(MissionPointRulesTest, AFailureResetsThePointAndPaysHalfTheExperienceRoundedUp) {
    StorePoint("M", {100000, 100001, 100002}, 15);
    ASSERT_TRUE(Start("M").IsSuccess);
    Push(true);
    Push(false);
    // Not const, because the test changes the stamina cost below to try a second amount.
    MissionValueStateData& failed = *IslandRecords::FindMission(Map, "M");
    EXPECT_EQ(failed.TasksFinish, -1);
    EXPECT_EQ(failed.State, eMissionPointState::Finish);
    // A cost of 15 is worth 30 experience and a failure pays half, 15. With a cost of 5 it is 10
    // and 5.
    EXPECT_EQ(MissionPointRules::CollectExp(failed), 15) << "30 halved";
    failed.CostSta = 5;
    EXPECT_EQ(MissionPointRules::CollectExp(failed), 5) << "10 halved";
    // Puts the real cost back, so that the collect works on the mission as it was started.
    failed.CostSta = 15;
    const int material = Count(200013);
    const int stones = Count(MissionPointSystem::WhiteStoneID);
    ASSERT_TRUE(Finish(points->FinishMissionPoint(Map, "M", nullptr, false)).IsSuccess);
    // The first point was cleared before the failure and still pays its 1 material; the points
    // after it pay nothing.
    EXPECT_EQ(Count(200013), material + 1) << "the first point only";
    EXPECT_EQ(Count(MissionPointSystem::WhiteStoneID), stones) << "no extra reward";
    // A failed point stays on the map. It is reset to its state before the start, so the same ID
    // can be started again.
    const MissionValueStateData& reset = *IslandRecords::FindMission(Map, "M");
    EXPECT_EQ(reset.State, eMissionPointState::Idle);
    EXPECT_EQ(reset.CharID, -1);
    EXPECT_EQ(reset.Progress, 0);
    EXPECT_EQ(reset.TasksFinish, 0);
    // Only the cleared point has a counter; the failed one and the one never reached have none.
    EXPECT_EQ(Save().Get_PlayerInfoData().SearchPointFinishTimes.size(), 1u);
    EXPECT_TRUE(Start("M").IsSuccess) << "searched again";
}

TEST_F(MissionPointRulesTest, AClearedPushAfterAFailureKeepsTheFailure) {
    StorePoint("M", {100000, 100001, 100002});
    ASSERT_TRUE(Start("M").IsSuccess);
    // One failure decides the mission at once, with two of the three points still open. The
    // cleared push after it is accepted but can no longer change the verdict.
    Push(false);
    Push(true);
    const MissionValueStateData& m = *IslandRecords::FindMission(Map, "M");
    EXPECT_EQ(m.Progress, 1);
    EXPECT_EQ(m.TasksFinish, -1);
    EXPECT_EQ(m.State, eMissionPointState::Finish);
}

TEST_F(MissionPointRulesTest, StartsAreRefusedWithoutChangingTheSave) {
    StorePoint("M", {100000});
    // A second valid point is needed so that the refusal for N below can come only from the busy
    // character.
    StorePoint("N", {100000});
    struct Case {
        const char* what;
        std::function<ServerAPIResult()> start;
        int code;
    };
    // The starts are wrapped in lambdas so that they run inside the loop, after the snapshot has
    // been taken.
    const std::vector<Case> cases = {
        {"no such point", [&] { return Start("X"); }, PlayerFailCodes::NotFound},
        {"a character not owned", [&] { return Start("M", 7); }, PlayerFailCodes::NotAllowed},
        {"a prop not held", [&] { return Start("M", Hero, 300001); }, PlayerFailCodes::NotEnough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Snapshot();
        EXPECT_EQ(c.start().FailCode, c.code);
        EXPECT_EQ(Snapshot(), before);
    }
    ASSERT_TRUE(Start("M").IsSuccess);
    const std::string before = Snapshot();
    // Other is free, so the refusal comes from the state of the point and not from the character.
    EXPECT_EQ(Start("M", Other).FailCode, PlayerFailCodes::NotAllowed)
        << "a repeated start on a Working point";
    EXPECT_EQ(Start("N").FailCode, PlayerFailCodes::NotAllowed) << "a busy character";
    EXPECT_EQ(Snapshot(), before);
    // A collect needs the point in Finish. While it is Working nothing is paid and the call is
    // refused.
    EXPECT_EQ(Finish(points->FinishMissionPoint(Map, "M", nullptr, false)).FailCode,
              PlayerFailCodes::NotAllowed)
        << "nothing to collect while it runs";
}

// The song result's collect pays the cleared special point; its extra reward follows the clear the
// pushes decided, whatever the last song claims.
TEST_F(MissionPointRulesTest, TheSongResultCollectsThroughTheCharacterAndPaysTheClearedSpecialPoint) {
    struct Case {
        const char* what;
        std::vector<bool> pushes;
        bool isEndClear;
        int extra;
    };
    // The second row sets the claim of the last song against the pushes: the song says cleared,
    // the mission has failed, and no extra stones are paid.
    const std::vector<Case> cases = {
        {"every point cleared", {true, true}, true, 5},
        {"the last point failed, its song claimed cleared", {true, false}, true, 0},
        {"the last point failed", {true, false}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The special point is added to the stored record before the start, and the run has to
        // carry it through to the collect.
        MissionValueStateData& m = StorePoint("M", {100000, 100001});
        m.SPPointData = SearchPointWorkingData(100003);
        m.SPPointData->RewardItems.emplace_back(200014, 4);
        // Marks the special point as cleared. Its 4 items are then paid in every row, even when
        // the mission itself has failed.
        m.SPClear = 1;
        ASSERT_TRUE(Start("M").IsSuccess);
        for (const bool clear : c.pushes)
            Push(clear);
        const int special = Count(200014);
        const int stones = Count(MissionPointSystem::WhiteStoneID);
        ASSERT_TRUE(Finish(points->FinishMissionPoint_Song(Hero, c.isEndClear, nullptr, false)).IsSuccess);
        EXPECT_EQ(Count(200014), special + 4) << "the song result pays the cleared special point";
        EXPECT_EQ(Count(MissionPointSystem::WhiteStoneID), stones + c.extra);
        EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
        // The collect finds the mission through the character's work, and the first collect has
        // removed that work, so the rewards cannot be paid twice.
        EXPECT_EQ(Finish(points->FinishMissionPoint_Song(Hero, true, nullptr, false)).FailCode,
                  PlayerFailCodes::NotAllowed)
            << "a second collect finds no work";
        // After a failed run the record stays on the map, so it is removed here and the next row
        // starts from a clean point.
        Save().Remove_MissionValueStateData(Map, "M");
    }
}

TEST_F(MissionPointRulesTest, TheFinishCheckAndTheSkipMoveOnlyWhatTheyMay) {
    StorePoint("M", {100000, 100001});
    // The check reports success although it moves nothing; success means that it ran, not that the
    // point is finished.
    ASSERT_TRUE(Finish(points->CheckMissionPointFInish(Map, "M", false)).IsSuccess);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->State, eMissionPointState::Idle) << "an Idle point stays";
    ASSERT_TRUE(Start("M").IsSuccess);
    ASSERT_TRUE(Finish(points->CheckMissionPointFInish(Map, "M", false)).IsSuccess);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->State, eMissionPointState::Working) << "undecided";
    // Writes the progress directly instead of pushing songs. With both points done, the check by
    // itself moves the mission to Finish.
    IslandRecords::FindMission(Map, "M")->Progress = 2;
    ASSERT_TRUE(Finish(points->CheckMissionPointFInish(Map, "M", false)).IsSuccess);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->State, eMissionPointState::Finish);
    // A copy of the end time, kept as the fixed base for the comparisons after the skip.
    const engine::DateTime end = IslandRecords::FindMission(Map, "M")->EndTime;
    NextPlay();
    ASSERT_TRUE(Finish(points->SkipMissionPoint(Hero, -90, false)).IsSuccess);
    EXPECT_EQ(IslandRecords::FindMission(Map, "M")->EndTime.Ticks(), end.AddSeconds(-90).Ticks());
    // Other has no mission to skip, which is reported as NotFound here, while a hunt's skip
    // answers NotAllowed in that case.
    EXPECT_EQ(Finish(points->SkipMissionPoint(Other, -90, false)).FailCode, PlayerFailCodes::NotFound);
    // A song pushes a work by at most 900 s, and never back.
    for (const int seconds : {90, 0, -901}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(Finish(points->SkipMissionPoint(Hero, seconds, false)).FailCode,
                  PlayerFailCodes::NotAllowed);
        // The end time stays where the accepted skip of 90 seconds put it, so the refused ones
        // have moved nothing.
        EXPECT_EQ(IslandRecords::FindMission(Map, "M")->EndTime.Ticks(), end.AddSeconds(-90).Ticks());
    }
}

}  // namespace
}  // namespace missions_test
