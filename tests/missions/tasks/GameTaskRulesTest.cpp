// The game-task operations on the device: the task mission built from its row, a start with the drawn
// songs, a completion (once in the finished list), a failed attempt paid by its passed points with half
// the experience, and the extra reward only on a completion.
#include <gtest/gtest.h>

#include "island/base/work/IslandRecords.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/points/MissionPointRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/items/ItemManager.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

constexpr const char* Task = "GT_0_1";

class GameTaskRulesTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        tasks = MissionsGameAPI::MakeLocalGameTaskManager();
        points = MissionsGameAPI::MakeLocalMissionPointManager();
    }
    // The point decided by a song: a cleared one takes the song just played.
    void Push(bool clear) {
        if (clear)
            NextPlay();
        ASSERT_TRUE(Finish(points->WorkProgressPush(Hero, clear, false)).IsSuccess);
    }
    static const MissionValueStateData* Record() { return IslandRecords::FindMission(Map, Task); }

    std::shared_ptr<IGameTaskManager> tasks;
    std::shared_ptr<IMissionPointManager> points;
};

TEST_F(GameTaskRulesTest, TheTaskMissionIsBuiltFromItsRowInReverse) {
    const MissionValueStateData built =
        MissionPointSystem::CreateMissionPoint_GameTask(Map, 1, *TableManager::GameTaskTable.GetData(Task));
    ASSERT_EQ(built.PointDatas.size(), 3u);
    EXPECT_EQ(built.PointDatas[0].ID, 100002);
    EXPECT_EQ(built.PointDatas[2].ID, 110001);
    EXPECT_EQ(built.PointDatas[0].MusicChallengeData->SongId, 2) << "the challenge of its own row index";
    EXPECT_EQ(built.PointDatas[0].MusicChallengeData->DiffMode, 3);
    EXPECT_EQ(built.State, eMissionPointState::Hide);
    EXPECT_EQ(built.HuntID, StartHunt);
    EXPECT_EQ(built.ExtraReward, (std::vector<ItemValueStateData>{{100000, 500}, {4, 3}}));
}

TEST_F(GameTaskRulesTest, ACompletedTaskLeavesTheIslandAndJoinsTheFinishedList) {
    ASSERT_TRUE(Finish(tasks->DoGameTask(Map, Task, Hero, -1, {9, 9, 9}, false)).IsSuccess);
    EXPECT_EQ(Record()->State, eMissionPointState::Working);
    EXPECT_EQ(Record()->PointDatas[0].MusicChallengeData->SongId, 2) << "a song fixed by the row stays";
    EXPECT_EQ(IslandRecords::FindWork(Hero)->MissionID, Task);
    EXPECT_EQ(Finish(tasks->DoGameTask(Map, Task, Other, -1, {}, false)).FailCode,
              PlayerFailCodes::NotAllowed)
        << "a repeated start";
    Push(true);
    Push(true);
    Push(true);
    const int money = ItemManager::MoneyCount();
    ASSERT_TRUE(Finish(tasks->FinishGameTask(Map, Task, nullptr, false)).IsSuccess);
    EXPECT_GE(ItemManager::MoneyCount(), money + 500) << "the extra reward";
    EXPECT_EQ(Record(), nullptr);
    EXPECT_EQ(Save().Get_PlayerInfoData().FinishGameTaskList, std::vector<std::string>{Task});
    EXPECT_EQ(Finish(tasks->DoGameTask(Map, Task, Hero, -1, {}, false)).FailCode, PlayerFailCodes::NotAllowed)
        << "completed for good";
}

TEST_F(GameTaskRulesTest, AFailedOrGivenUpAttemptPaysNoExtraRewardAndIsReset) {
    ASSERT_TRUE(Finish(tasks->DoGameTask(Map, Task, Hero, -1, {}, false)).IsSuccess);
    Push(true);
    Push(true);
    EXPECT_EQ(MissionPointRules::CollectExp(*Record()), 30);
    const int money = ItemManager::MoneyCount();
    // A close claiming the clear with one point left is refused: the pushes decided no clear.
    const std::string before = Snapshot();
    EXPECT_EQ(Finish(tasks->FinishGameTask_Song(Hero, true, nullptr, false)).FailCode,
              PlayerFailCodes::NotAllowed);
    EXPECT_EQ(Snapshot(), before);
    // The give-up after two cleared songs: no completion, no extra reward.
    ASSERT_TRUE(Finish(tasks->FinishGameTask_Song(Hero, false, nullptr, false)).IsSuccess);
    EXPECT_LT(ItemManager::MoneyCount(), money + 500);
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->State, eMissionPointState::Idle);
    EXPECT_EQ(Record()->Progress, 0);
    EXPECT_TRUE(Save().Get_PlayerInfoData().FinishGameTaskList.empty());

    ASSERT_TRUE(Finish(tasks->DoGameTask(Map, Task, Hero, -1, {}, false)).IsSuccess);
    Push(false);
    EXPECT_EQ(MissionPointRules::CollectExp(*Record()), 15) << "half of 30 for a failure";
    EXPECT_EQ(Finish(tasks->FinishGameTask(Map, "GT_9_9", nullptr, false)).FailCode,
              PlayerFailCodes::NotFound);
    ASSERT_TRUE(Finish(tasks->FinishGameTask(Map, Task, nullptr, false)).IsSuccess);
    EXPECT_EQ(Record()->State, eMissionPointState::Idle);
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
}

}  // namespace
}  // namespace missions_test
