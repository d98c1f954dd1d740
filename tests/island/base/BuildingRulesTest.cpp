// Buildings: what an upgrade needs by kind and level, a repair and an upgrade from start to collect,
// the lookout's level on an island without one, and refusals that leave the save as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "island/base/building/BuildingManagerBase.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/work/IslandRecords.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Drives the building upgrade rules on a fresh sample save and reads the result back from the
// building, mission and work records. An upgrade goes from a start, which takes the materials and
// writes the records, through a wait on the test's clock to a collect that raises the level. Each
// stage has a Check function that reports success or a fail code, and a matching function that
// makes the change. Refusals are proved by comparing a snapshot of the save before and after the
// check.
constexpr int Storage = 4;
constexpr int Lookout = 7;

class BuildingRulesTest : public IslandFixture {
protected:
    // The record must exist. FindBuilding returns null for a site that has none, such as the farm
    // before its repair starts, so call this only after a start or for a building the new save
    // already has.
    static BuildingValueStateData& Building(int id) { return *IslandRecords::FindBuilding(Map, id); }
};

TEST_F(BuildingRulesTest, AnUpgradeNeedsTheRowsOfItsKindAtItsLevel) {
    struct Case {
        std::string what;
        int building;
        int level;
        int upgradeID;  // -1: no upgrade
        std::vector<ItemValueStateData> needs;
    };
    // The level is the one the building has now, so level 0 asks for a repair. In these rows the
    // upgrade ID ends in that level: the storage at 0 gives 20300 and at 1 gives 20301.
    const std::vector<Case> cases = {
        {"the house's first upgrade", House, 1, 20001, {{200001, 3}}},
        {"the house's second", House, 2, 20002, {{100000, 1000}, {200001, 10}, {200002, 6}, {200010, 2}}},
        {"the house at the top", House, 3, -1, {}},
        {"the campfire's first", Campfire, 1, 20101, {{100000, 500}, {200001, 5}, {200002, 3}}},
        {"repairing the farm", Farm, 0, 20400, {{200001, 2}}},
        {"repairing the storage", Storage, 0, 20300, {{200001, 2}}},
        {"the storage's first upgrade", Storage, 1, 20301, {{100000, 500}, {200001, 5}, {200002, 3}}},
        {"repairing the lookout", Lookout, 0, 20600, {{200001, 2}}},
        {"a site the layout lacks", 99, 1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = BuildingUpgradeRules::RowsOf(Map, c.building, c.level);
        // An ASSERT leaves the whole test, so a wrong answer here also stops the later cases. It
        // comes before the rows are read because an empty optional must not be dereferenced.
        ASSERT_EQ(rows.has_value(), c.upgradeID != -1);
        if (!rows)
            continue;
        EXPECT_EQ(rows->UpgradeID, c.upgradeID);
        EXPECT_EQ(rows->NeedItems, c.needs);
    }
}

TEST_F(BuildingRulesTest, AnUpgradeRunsFromItsStartToTheNextLevel) {
    // One more than the three the first upgrade takes, so the count of 1 below shows that only the
    // needed number was paid.
    Hold(Map, 200001, 4);
    ASSERT_TRUE(BuildingUpgradeRules::CheckDoBuildingUpgrade(Map, House, Hero, -1).IsSuccess);
    BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
    // A copy, so these values stay those of the start whatever later calls do to the record.
    const BuildingValueStateData running = Building(House);
    EXPECT_EQ(running.State, eBuildingState::Upgrading);
    EXPECT_EQ(running.CharID, Hero);
    EXPECT_EQ(running.UpgradeID, 20001);
    // Only an upper bound of 1200 seconds is checked. The waits below therefore use TotalSec from
    // the record, not a fixed number.
    EXPECT_LE(running.TotalSec, 20 * 60);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200001), 1);
    // The key joins the island (0), the building (1) and the kind of work. The mission holds the
    // stamina cost and the reward, which is paid at the collect.
    const MissionValueStateData& mission = *IslandRecords::FindMission(Map, "Mission_0_1_BuildingUpgrade");
    EXPECT_EQ(mission.CostSta, 10);
    EXPECT_EQ(mission.Reward, (std::vector<ItemValueStateData>{{200003, 2}}));

    Advance(running.TotalSec - 5);
    EXPECT_FALSE(BuildingUpgradeRules::CheckUpgradeFinish(Map, House));
    EXPECT_FALSE(BuildingUpgradeRules::CheckFinishUpgrade(Map, House).IsSuccess);
    // This brings the clock to exactly the end time, which already counts as finished; five
    // seconds earlier it did not.
    Advance(5);
    // More than a query: once the time is up, this call also moves the building from Upgrading to
    // FinishUpgrade.
    EXPECT_TRUE(BuildingUpgradeRules::CheckUpgradeFinish(Map, House));
    EXPECT_EQ(Building(House).State, eBuildingState::FinishUpgrade);
    ASSERT_TRUE(BuildingUpgradeRules::CheckFinishUpgrade(Map, House).IsSuccess);
    const WorkFinishResult result = BuildingUpgradeRules::FinishUpgrade(Map, House);
    // The result carries the building as it was before the level was raised, hence 1 here and 2 in
    // the save.
    EXPECT_EQ(result.OldBuilding.Level, 1);
    EXPECT_EQ(result.AddExpResult.AddExp, 20);
    const BuildingValueStateData& done = Building(House);
    EXPECT_EQ(done.Level, 2);
    EXPECT_EQ(done.State, eBuildingState::Idle);
    EXPECT_EQ(done.CharID, -1);
    EXPECT_EQ(done.UpgradeID, -1);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200003), 2);
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
}

TEST_F(BuildingRulesTest, ARuinIsRepairedAsTheUpgradeFromLevelZero) {
    Open(Map, ReadyArea);
    Hold(Map, 200001, 2);
    // A ruin has no record until its repair starts. The check has to cope with that, and the start
    // creates the record.
    ASSERT_EQ(IslandRecords::FindBuilding(Map, Farm), nullptr);
    ASSERT_TRUE(BuildingUpgradeRules::CheckDoBuildingUpgrade(Map, Farm, Hero, -1).IsSuccess);
    BuildingUpgradeRules::DoBuildingUpgrade(Map, Farm, Hero, -1);
    EXPECT_EQ(Building(Farm).UpgradeID, 20400);
    Advance(3600);
    // The song's variant finds the work by character, not by building. It accepts the collect here
    // without an earlier call of CheckUpgradeFinish.
    ASSERT_TRUE(BuildingUpgradeRules::CheckFinishUpgrade_Song(Hero).IsSuccess);
    BuildingUpgradeRules::FinishUpgrade_Song(Hero);
    EXPECT_EQ(Building(Farm).Level, 1);
    EXPECT_EQ(Building(Farm).State, eBuildingState::Idle);
}

TEST_F(BuildingRulesTest, AnUpgradeWithoutTimeWaitsForItsCheck) {
    // The row is copied, changed and put back under the same ID, so the start below reads a
    // duration of zero.
    BuildingUpgradeData row = *TableManager::BuildingUpgradeTable.GetData(20001);
    row.Time_M = 0;
    player_test::PutRow(TableManager::BuildingUpgradeTable, 20001, row);
    Hold(Map, 200001, 3);
    BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
    // Even with no time to wait, the start leaves the building in Upgrading. Only the check below
    // moves it on, so a zero duration takes the same path as any other.
    EXPECT_EQ(Building(House).State, eBuildingState::Upgrading);
    EXPECT_TRUE(BuildingUpgradeRules::CheckUpgradeFinish(Map, House));
    EXPECT_EQ(Building(House).State, eBuildingState::FinishUpgrade);
}

TEST_F(BuildingRulesTest, APushMovesBothEndTimes) {
    Hold(Map, 200001, 3);
    BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
    // Taken by value before the push, as the record's own end time is about to move.
    const engine::DateTime end = Building(House).EndTime;
    ASSERT_TRUE(BuildingUpgradeRules::CheckSkipUpgrade(Hero, -600).IsSuccess);
    // Negative seconds bring the end nearer. The building and its mission each hold an end time,
    // and both must move by the same 600 seconds or they would disagree about when the work is
    // done.
    BuildingUpgradeRules::SkipUpgrade(Hero, -600);
    EXPECT_EQ(Building(House).EndTime, end.AddSeconds(-600));
    EXPECT_EQ(IslandRecords::FindMission(Map, "Mission_0_1_BuildingUpgrade")->EndTime, end.AddSeconds(-600));
    EXPECT_EQ(Building(House).State, eBuildingState::Upgrading);
}

// An island without a lookout (or whose lookout has no record yet) reads as level 0.
TEST_F(BuildingRulesTest, TheHighestLevelOfAKindIsZeroWithoutOne) {
    EXPECT_EQ(BuildingManagerBase::GetBuildingNowMaxLevel(Map, BuildingSetting::Type_Lookout), 0);
    EXPECT_EQ(BuildingManagerBase::GetBuildingNowMaxLevel(7, BuildingSetting::Type_Lookout), 0);
    // The calls above had a lookout in the layout but no record of it. This one takes the site out
    // of the layout, and the house must still read as level 1.
    MapDataSystem::Instance().MapDatas[Map].BuildingSettings.Remove(Lookout);
    EXPECT_EQ(BuildingManagerBase::GetBuildingNowMaxLevel(Map, BuildingSetting::Type_Lookout), 0);
    EXPECT_EQ(BuildingManagerBase::GetBuildingNowMaxLevel(Map, BuildingSetting::Type_House), 1);
    for (int id : {20, 21, 22})
        AddSite(id, BuildingSetting::Type_Storage);
    // The highest level sits on the middle site, so a result taken from the first or the last one
    // would fail.
    Save().Get_BuildingValueStateData(Map, 20).Level = 1;
    Save().Get_BuildingValueStateData(Map, 21).Level = 3;
    Save().Get_BuildingValueStateData(Map, 22).Level = 2;
    EXPECT_EQ(BuildingManagerBase::GetBuildingNowMaxLevel(Map, BuildingSetting::Type_Storage), 3);
}

TEST_F(BuildingRulesTest, RefusedUpgradesChangeNothing) {
    struct Case {
        std::string what;
        // Kept as a function because the loop resets the save before each case; a set-up done
        // while the table is built would be lost.
        std::function<void()> arrange;
        std::function<ServerAPIResult()> operation;
        int code;
    };
    // The inner lambda runs long after this call has returned, so it must capture both arguments
    // by value.
    const auto start = [](int building, int character) {
        return [=] { return BuildingUpgradeRules::CheckDoBuildingUpgrade(Map, building, character, -1); };
    };
    const std::vector<Case> cases = {
        {"a building in a closed area", [] { Hold(Map, 200001, 9); }, start(Farm, Hero),
         PlayerFailCodes::NotAllowed},
        {"a site the layout lacks", [] {}, start(99, Hero), PlayerFailCodes::NotFound},
        {"the top level", [] { Save().Get_BuildingValueStateData(Map, House).Level = 3; }, start(House, Hero),
         PlayerFailCodes::NotAllowed},
        {"an upgrade running",
         [] {
             // Nine materials leave six after the first start, and the other character does the
             // work. Neither a shortage nor a busy hero can then explain the refusal, only the
             // running upgrade.
             Hold(Map, 200001, 9);
             BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Other, -1);
         },
         start(House, Hero), PlayerFailCodes::NotAllowed},
        {"materials short", [] { Hold(Map, 200001, 2); }, start(House, Hero), PlayerFailCodes::NotEnough},
        {"too little stamina",
         [] {
             Hold(Map, 200001, 3);
             // Leaves 9 stamina, one short of the 10 an upgrade costs. The materials are complete,
             // so NotEnough can only come from the stamina.
             CharacterStaminaSystem::ReduceStamina(Hero, CharacterStaminaSystem::GetRealStamina(Hero) - 9);
         },
         start(House, Hero), PlayerFailCodes::NotEnough},
        {"a character not owned", [] { Hold(Map, 200001, 3); }, start(House, 3), PlayerFailCodes::NotAllowed},
        {"a collect before the end",
         [] {
             Hold(Map, 200001, 3);
             BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
         },
         [] { return BuildingUpgradeRules::CheckFinishUpgrade(Map, House); }, PlayerFailCodes::NotAllowed},
        {"a song's collect before the end",
         [] {
             Hold(Map, 200001, 3);
             BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
         },
         [] { return BuildingUpgradeRules::CheckFinishUpgrade_Song(Hero); }, PlayerFailCodes::NotAllowed},
        {"a push without an upgrade", [] {}, [] { return BuildingUpgradeRules::CheckSkipUpgrade(Hero, -60); },
         PlayerFailCodes::NotAllowed},
        {"a push above 900 seconds",
         [] {
             // A running upgrade is needed here, or the push would be refused for lack of one. The
             // push of 901 seconds is one above the limit.
             Hold(Map, 200001, 3);
             BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
         },
         [] { return BuildingUpgradeRules::CheckSkipUpgrade(Hero, -901); }, PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.arrange();
        // Taken after the set-up, so only what the operation itself changes could make a
        // difference.
        const std::string before = Snapshot();
        const ServerAPIResult result = c.operation();
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, c.code) << result.FailMessage;
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace island_test
