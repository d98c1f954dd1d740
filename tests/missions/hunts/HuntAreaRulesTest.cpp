// The hunt rules: the combined value and the pools, the experience and stamina formulas, and a hunt on
// the device from its start to its collection, with the refusals that leave the save as it was.
#include <gtest/gtest.h>

#include <map>

#include "island/base/work/IslandRecords.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

// Runs hunts through the local manager, the way a caller would, and reads the results straight
// from the saved records.
class HuntAreaRulesTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        hunts = MissionsGameAPI::MakeLocalHuntAreaManager();
    }
    // Returns the live record, which changes with each operation; a test that needs earlier values
    // has to copy it. The record must exist, because the lookup is dereferenced unchecked.
    static const MissionValueStateData& Record() {
        return *IslandRecords::FindMission(Map, HuntAreaManagerBase::HuntMissionID(StartHunt));
    }
    std::shared_ptr<IHuntAreaManager> hunts;
};

TEST_F(HuntAreaRulesTest, TheFormulasOfExperienceStaminaAndTheCombinedValue) {
    // Experience is twice the stamina spent: 15 gives 30.
    const std::map<int, int> exp = {{0, 0}, {15, 30}, {7, 14}};
    for (const auto& [cost, expected] : exp)
        EXPECT_EQ(HuntAreaManagerBase::AddExp(cost), expected) << cost;
    // The results move in steps of five, not in proportion: 25, 29 and 30 all give 10, 35 gives
    // 15, and 14 gives nothing.
    const std::map<int, int> stamina = {{30, 10}, {35, 15}, {14, 0}, {4, 0}, {25, 10}, {29, 10}};
    for (const auto& [cost, expected] : stamina) {
        HuntAreaSetting hunt;
        hunt.CostStamina = cost;
        EXPECT_EQ(HuntAreaManagerBase::MissionPointCostStamina(hunt), expected) << cost;
    }
    EXPECT_EQ(HuntAreaManagerBase::CombineValue(2, 1), 125);
    // The limit is inclusive: a combined value of 125 meets a need of 125 and misses one of 126.
    // An attribute of -1 stands for no requirement, so even 9999 passes.
    EXPECT_TRUE(HuntAreaManagerBase::IsAttrbuteSmaller(1, 125, 2, 1, 0));
    EXPECT_FALSE(HuntAreaManagerBase::IsAttrbuteSmaller(1, 126, 2, 1, 0));
    EXPECT_TRUE(HuntAreaManagerBase::IsAttrbuteSmaller(-1, 9999, 0, 0, 0));
    std::vector<ItemValueStateData> items;
    // A chance of 100 and equal lower and upper counts take the luck out of the draw, so the count
    // can be checked exactly.
    ASSERT_TRUE(HuntAreaManagerBase::IsAddReward(200013, 100.0f, 3, 3, items));
    EXPECT_EQ(items.at(0).Cnt, 3) << "a hunt's count is used as drawn";
}

TEST_F(HuntAreaRulesTest, AHuntRunsFromItsStartToItsCollection) {
    const int stamina = CharacterStaminaSystem::GetRealStamina(Hero);
    ASSERT_TRUE(Finish(hunts->DoHuntArea(Map, StartHunt, Hero, -1, 3, false)).IsSuccess);
    // A copy on purpose: the collection resets the record, and the end time and the points'
    // rewards are still needed for the checks after it.
    const MissionValueStateData started = Record();
    EXPECT_EQ(started.State, eMissionPointState::Working);
    EXPECT_EQ(started.CharID, Hero);
    EXPECT_EQ(started.PointDatas.size(), 3u) << "the area's mission count";
    EXPECT_GT(started.TotalSec, 0);
    // Three points at 900 seconds each make 2700. This is only an upper limit, because effects may
    // shorten the hunt.
    EXPECT_LE(started.TotalSec, 2700) << "900 seconds a point, less the effects";
    EXPECT_EQ(started.CostSta, 10);
    EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), stamina - 10);
    EXPECT_EQ(IslandRecords::FindWork(Hero)->WorkType, eWorkType::HuntArea);
    EXPECT_EQ(IslandRecords::FindWork(Hero)->Mode, 0);

    ASSERT_TRUE(Finish(hunts->CheckHuntAreaFInish(Map, StartHunt, false)).IsSuccess);
    EXPECT_EQ(Record().State, eMissionPointState::Working) << "not due";
    NextPlay();
    ASSERT_TRUE(Finish(hunts->SkipHuntArea(Hero, -600, false)).IsSuccess);
    EXPECT_EQ(Record().EndTime.Ticks(), started.EndTime.AddSeconds(-600).Ticks());
    // The skip took 600 seconds off, so TotalSec - 600 remain. The clock stops one second before
    // that and then moves on by one, which shows that the hunt is due exactly at its end time.
    SetNow(Now().AddSeconds(started.TotalSec - 600 - 1));
    ASSERT_TRUE(Finish(hunts->CheckHuntAreaFInish(Map, StartHunt, false)).IsSuccess);
    EXPECT_EQ(Record().State, eMissionPointState::Working) << "a second before its end";
    SetNow(Now().AddSeconds(1));
    ASSERT_TRUE(Finish(hunts->CheckHuntAreaFInish(Map, StartHunt, false)).IsSuccess);
    EXPECT_EQ(Record().State, eMissionPointState::Finish);

    // The stock has to be read before the collection. An item that several points pay is entered
    // once, under its ID.
    std::map<int, int> before;
    for (const SearchPointWorkingData& point : started.PointDatas)
        for (const ItemValueStateData& item : point.RewardItems)
            before.try_emplace(item.ID, ItemManager::GetItemCount(Map, item.ID));
    std::vector<bool> told;
    ASSERT_TRUE(Finish(hunts->FinishHuntArea(
                           Map, StartHunt, [&](bool closed) { told.push_back(closed); }, false))
                    .IsSuccess);
    EXPECT_EQ(told, std::vector<bool>{true});
    // Sums the counts by item, since more than one point can pay the same one.
    std::map<int, int> paid;
    for (const SearchPointWorkingData& point : started.PointDatas)
        for (const ItemValueStateData& item : point.RewardItems)
            paid[item.ID] += item.Cnt;
    // A lower limit, not an exact count: it proves that the points' rewards arrived and leaves
    // room for anything else the collection adds.
    for (const auto& [id, count] : paid)
        EXPECT_GE(ItemManager::GetItemCount(Map, id), before[id] + count) << id;
    // The record stays on the map after a hunt and goes back to Idle, unlike a cleared mission
    // point, whose record is removed.
    const MissionValueStateData& reset = Record();
    EXPECT_EQ(reset.State, eMissionPointState::Idle);
    EXPECT_EQ(reset.CharID, -1);
    EXPECT_TRUE(reset.PointDatas.empty());
    EXPECT_TRUE(reset.Reward.empty());
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    // Added up over all IDs, because the test does not fix which points the hunt drew.
    int counted = 0;
    for (const auto& [id, times] : Save().Get_PlayerInfoData().SearchPointFinishTimes)
        counted += times;
    EXPECT_EQ(counted, 3) << "each point of the run counted";
}

TEST_F(HuntAreaRulesTest, StartsAreRefusedWithoutChangingTheSave) {
    // Drains Other and leaves Hero fit, so that only the stamina row fails for want of stamina.
    CharacterStaminaSystem::ReduceStamina(Other, 1000);
    struct Case {
        const char* what;
        int hunt;
        int character;
        int props;
        int code;
    };
    // Each row breaks a single condition and keeps the rest valid, so the code names the reason
    // being tested.
    const std::vector<Case> cases = {
        {"a hunting area the island does not have", 99, Hero, -1, PlayerFailCodes::NotFound},
        {"a hidden hunting area", LockedHunt, Hero, -1, PlayerFailCodes::NotAllowed},
        {"a character without stamina", StartHunt, Other, -1, PlayerFailCodes::NotEnough},
        {"a prop not held", StartHunt, Hero, 300001, PlayerFailCodes::NotEnough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Snapshot();
        EXPECT_EQ(Finish(hunts->DoHuntArea(Map, c.hunt, c.character, c.props, 0, false)).FailCode, c.code);
        EXPECT_EQ(Snapshot(), before);
    }
    ASSERT_TRUE(Finish(hunts->DoHuntArea(Map, StartHunt, Hero, -1, 0, false)).IsSuccess);
    // A new snapshot is needed, because the accepted start has changed the save.
    const std::string before = Snapshot();
    EXPECT_EQ(Finish(hunts->DoHuntArea(Map, StartHunt, Hero, -1, 0, false)).FailCode,
              PlayerFailCodes::NotAllowed)
        << "a repeated start on a Working hunt";
    EXPECT_EQ(Snapshot(), before);
    // Other has no hunt of its own to push, even though Hero's is running.
    EXPECT_EQ(Finish(hunts->SkipHuntArea(Other, -60, false)).FailCode, PlayerFailCodes::NotAllowed);
    // A song pushes a hunt by at most 900 s, and never back.
    for (const int seconds : {60, 0, -901}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(Finish(hunts->SkipHuntArea(Hero, seconds, false)).FailCode, PlayerFailCodes::NotAllowed);
        EXPECT_EQ(Snapshot(), before);
    }
    NextPlay();
    // Exactly 900 seconds is still allowed, and the refusals before it have not used up the push.
    EXPECT_TRUE(Finish(hunts->SkipHuntArea(Hero, -900, false)).IsSuccess);
}

}  // namespace
}  // namespace missions_test
