// The player missions: counters keep their larger value, workers make an achievement claimable once its
// own counter reaches the target (one worker each, however often the lobby starts them), the daily
// reset, and the claims with their refusals (1101, 1102 at the 9999 cap).
#include <gtest/gtest.h>

#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/api/MissionsGameAPI.h"
#include "net/api/APIManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "player/items/ItemManager.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

class PlayerMissionTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // D_T and H_T share condition 5 and differ only in the sub-condition, which is a string:
        // "3" and "03" name two counters, where a number would merge them. Their mission types
        // differ too, 0 and 1, which is what the daily reset test relies on.
        for (const auto& [id, type, condition, sub, target, reward, value] :
             std::vector<std::tuple<std::string, int, int, std::string, int, int, int>>{
                 {"D_T", 0, 5, "3", 2, ItemManager::MusicCoin, 50},
                 {"H_T", 1, 5, "03", 1, ItemManager::MoneyID, 10},
                 {"S_T", 4, 10, "1", 4, ItemManager::MoneyID, 20}}) {
            AchievementData row;
            row.Id = id;
            row.Missiontype = type;
            row.Condition = condition;
            row.Conditionsub = sub;
            row.Targetvalue = target;
            row.Reward = reward;
            row.Rewardvalue = value;
            PutRow(TableManager::AchievementTable, id, row);
        }
        // The rows must be in the table before this call, because the workers are expected to
        // match the table's IDs, these three included.
        PlayerMissionManager::Init();
        achievements = APIManager::Factories().AchievementManager.local();
    }
    static int State(const std::string& id) {
        return PlayerMissionManager::GetPlayerMissionRewardData(id).RewardState;
    }
    std::shared_ptr<IAchievementManager> achievements;
};

TEST_F(PlayerMissionTest, AWorkerMarksItsOwnAchievementClaimableAtItsTarget) {
    int events = 0;
    // The handler refers to the local counter, so the connection must not outlive it; the scoped
    // connection is declared later and is therefore released first.
    engine::ScopedConnection counting =
        PlayerMissionEvents::OnPlayerMissionProgressUpdate().Connect([&](int, std::string) { ++events; });
    PlayerMissionManager::SetProgress(5, "3", 1);
    EXPECT_EQ(State("D_T"), PlayerMissionRewardData::RewardState_Progress);
    PlayerMissionManager::SetProgress(5, "3", 2);
    EXPECT_EQ(State("D_T"), PlayerMissionRewardData::RewardState_Finish);
    EXPECT_EQ(State("H_T"), PlayerMissionRewardData::RewardState_Progress)
        << "sub-condition 03 is another counter";
    // Setting 2 again still raises the event, while 1 is dropped: with the earlier 1 and 2 that
    // makes three events.
    PlayerMissionManager::SetProgress(5, "3", 2);
    PlayerMissionManager::SetProgress(5, "3", 1);
    EXPECT_EQ(PlayerMissionManager::GetProgress(5, "3"), 2) << "a lower value is ignored";
    EXPECT_EQ(events, 3) << "the same value is announced again, a lower one not";
    PlayerMissionManager::Init();
    PlayerMissionManager::Init();
    // A second worker for a row would push the count above the number of table IDs.
    EXPECT_EQ(PlayerMissionManager::WorkerCount(), TableManager::AchievementTable.ListID().size());
}

TEST_F(PlayerMissionTest, TheDailyResetClearsOnlyTheDailyRows) {
    PlayerMissionManager::SetProgress(5, "3", 2);
    // Both rows are at their targets before the reset, 2 of 2 and 1 of 1, so a difference
    // afterwards comes from the reset alone.
    PlayerMissionManager::SetProgress(5, "03", 1);
    PlayerMissionManager::DailyRefresh();
    EXPECT_EQ(PlayerMissionManager::GetProgress(5, "3"), 0);
    EXPECT_EQ(State("D_T"), PlayerMissionRewardData::RewardState_Progress);
    EXPECT_EQ(State("H_T"), PlayerMissionRewardData::RewardState_Finish);
}

TEST_F(PlayerMissionTest, ClaimsPayOnceAndRespectTheMusicCoinCap) {
    EXPECT_EQ(Finish(achievements->GetReward("D_T", false)).FailCode, AchievementRules::AchievementError)
        << "not finished";
    PlayerMissionManager::SetProgress(5, "3", 2);
    // 9951 + 50 = 10001 is refused. One coin less gives 10000, which is accepted, and the refused
    // claim leaves the achievement claimable for that second try.
    Hold(Map, ItemManager::MusicCoin, 9951);
    const ServerAPIResult full = Finish(achievements->GetReward("D_T", false));
    EXPECT_EQ(full.FailCode, AchievementRules::MusicCoinFull);
    EXPECT_EQ(full.FailMessage, "Music Coin Full");
    ItemManager::ReduceItem(Map, ItemManager::MusicCoin, 1);
    ASSERT_TRUE(Finish(achievements->GetReward("D_T", false)).IsSuccess) << "9950 + 50 reaches the cap";
    EXPECT_EQ(ItemManager::MusicCoinCount(), 9999 + 1);
    EXPECT_EQ(State("D_T"), PlayerMissionRewardData::RewardState_GetReward);
    // Makes room, 10000 - 100 + 50 = 9950, so the next refusal cannot come from the cap.
    ItemManager::ReduceItem(Map, ItemManager::MusicCoin, 100);
    const ServerAPIResult again = Finish(achievements->GetReward("D_T", false));
    // The code is the same as for an unfinished achievement; the message tells the two apart.
    EXPECT_EQ(again.FailCode, AchievementRules::AchievementError);
    EXPECT_EQ(again.FailMessage, "Achievement is already rewarded");
}

TEST_F(PlayerMissionTest, ASingerClaimWritesTheLargerCounter) {
    // The counter stands at 6, above the target of 4. The claim below passes 4, and the lower
    // number must not replace the stored 6.
    PlayerMissionManager::SetProgress(10, "1", 6);
    const int money = ItemManager::MoneyCount();
    ASSERT_TRUE(Finish(achievements->GetReward_Singer("S_T", 4, false)).IsSuccess);
    EXPECT_EQ(PlayerMissionManager::GetProgress(10, "1"), 6);
    EXPECT_EQ(ItemManager::MoneyCount(), money + 20);
}

}  // namespace
}  // namespace missions_test
