/*
 * Runs the real registration, tables and island layout of the sample game and checks the new save
 * they lead to. Set-up swaps the fixture's seed source for the registered one, then loads tables
 * and maps. The tests then walk the layout and the tables and look up the matching record for each
 * entry, so most expectations come from the content itself. Loads and map set-up are tasks that
 * have to be stepped until they complete.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveSetup.h"
#include "data/save/services/SaveDataServices.h"
#include "data/save/services/TableSaveSeedSource.h"
#include "data/tables/manager/TableManager.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

// The start-up's way to the save, on the sample game's tables and island layout.
class SaveSampleContentTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        // The seed source installed by the fixture is dropped before registration, so that seeding
        // reads the tables and not the fixture's made-up data.
        SaveDataServices::SetSeedSource(nullptr);
        SaveSetup::Register();
        ASSERT_TRUE(TableManager::Init());
        engine::Task<void> maps = MapDataSystem::Instance().InitMapData();
        ASSERT_TRUE(StepUntil([&] { return maps.IsCompleted(); }));
        maps.Result();
        layout = MapDataSystem::Instance().GetMapData(0);
        ASSERT_NE(layout, nullptr);
    }

    bool IsStartArea(int areaID) const {
        // An area ID that the layout doesn't know counts as not being a start area.
        const AreaSetting* area = layout->AreaSettings.Find(areaID);
        return area != nullptr && area->AreaRank == eAreaRank::Start;
    }

    // Borrowed from the map data system; this class never frees it.
    const MapData* layout = nullptr;
};

TEST_F(SaveSampleContentTest, NewSaveSeedsTheSampleIsland) {
    // Clears what set-up logged, so that the checks below see messages of this load only.
    Log().Clear();
    engine::Task<void> load = CoreServices::SaveDataSystem()->Load("");
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    load.Result();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDataSystem::LocalReplaceLog));
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "have wrong way add"));
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "no first-level order"));

    const MapValueStateData& island = *Save().SaveData.MapValueStateDatas.Find(0);
    for (const auto& [id, area] : layout->AreaSettings) {
        const AreaValueStateData* record = island.AreaStateDatas.Find(id);
        // Three outcomes are possible: a start area is unlocked, any other area with an unlock
        // level of 1 or less is ready to explore, and a higher level leaves no record at all.
        if (area.AreaRank == eAreaRank::Start) {
            ASSERT_NE(record, nullptr) << id;
            EXPECT_EQ(record->State, eAreaState::Unlock);
        } else if (area.UnlockLevel <= 1) {
            ASSERT_NE(record, nullptr) << id;
            EXPECT_EQ(record->State, eAreaState::ReadyExplore);
        } else {
            EXPECT_EQ(record, nullptr) << id;
        }
    }
    int campfires = 0;
    for (const auto& [id, site] : layout->BuildingSettings) {
        const BuildingValueStateData* record = island.BuildingStateDatas.Find(id);
        // A building record must exist exactly when its site lies in a start area. The skip after
        // this line is for the sites outside, whose missing record is correct.
        ASSERT_EQ(record != nullptr, IsStartArea(site.AreaID)) << id;
        if (!record)
            continue;
        EXPECT_EQ(record->Level, 1);
        if (site.BuildingType != BuildingSetting::Type_Campfire)
            continue;
        ++campfires;
        // Collects characters in a set, so two slots with orders of the same character would bring
        // the size below 4.
        std::set<int> characters;
        for (const CampfireQuestData& slot : record->BuildingCampfireStateData.CampfireQuestDatas) {
            const OrderData* order = TableManager::OrderTable.GetData(slot.OrderID);
            ASSERT_NE(order, nullptr) << slot.OrderID;
            EXPECT_LE(order->Maplv, 1);
            EXPECT_LE(order->Lv, 1);
            characters.insert(order->Chid);
        }
        EXPECT_EQ(characters.size(), 4u);
    }
    // Without this the campfire checks would pass unnoticed on a layout that has no campfire in a
    // start area.
    EXPECT_GE(campfires, 1);
    for (const auto& [id, hunt] : layout->HuntAreaSetting) {
        const MissionValueStateData* mission =
            island.MissionStateDatas.Find("Mission_" + std::to_string(id) + "_HuntArea");
        ASSERT_NE(mission, nullptr) << id;
        // Hunting areas get a mission wherever they lie; outside the start areas it exists but is
        // hidden, unlike building sites, which get no record there.
        EXPECT_EQ(mission->State,
                  IsStartArea(hunt.AreaID) ? eMissionPointState::Idle : eMissionPointState::Hide);
        EXPECT_EQ(mission->CostSta, hunt.CostStamina);
    }
    for (int character : {0, 1}) {
        const CharacterValueStateData& record = *Save().SaveData.CharacterValueStateDatas.Find(character);
        const CharacterData* row = TableManager::CharacterTable.GetData(character);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(record.IsHave);
        // The table holds stamina as a fraction and the save as a whole number, rounded down.
        EXPECT_EQ(record.Stamina, static_cast<int>(std::floor(row->Stamina)));
        EXPECT_GT(record.Stamina, 0);
    }
    EXPECT_TRUE(SaveDataSystem::IsInitialReplace);
    EXPECT_EQ(merge->merges, 1);
}

// A new player's player-mission counters come from the achievement-type table through the table
// source: one per row, under "<condition>_<sub>", with that condition and sub and no progress, in the
// device's new save and in the save a new user of the server starts from alike.
TEST_F(SaveSampleContentTest, NewPlayerCountersMatchTheTablesKeyByKey) {
    // Makes sure the table source is the one in use; with another source the comparison below
    // would say nothing about the tables.
    ASSERT_NE(dynamic_cast<const TableSaveSeedSource*>(&SaveDataServices::SeedSource()), nullptr);
    // Keys join condition and sub with an underscore, so condition 10 with sub "1" gives "10_1".
    // The list is fixed here so that a change in the sample table fails by itself, before the
    // saves are compared with it.
    const std::set<std::string> sampleKeys = {"0_0", "0_1", "0_4",  "2_0", "3_0",
                                              "4_0", "5_0", "10_1", "10_2"};
    std::set<std::string> tableKeys;
    for (const int id : TableManager::AchievementTypeTable.ListID()) {
        const AchievementTypeData& row = *TableManager::AchievementTypeTable.GetData(id);
        tableKeys.insert(std::to_string(row.Condition) + "_" + row.Conditionsub);
    }
    EXPECT_EQ(tableKeys, sampleKeys) << "the sample achievement-type table";

    engine::Task<void> load = CoreServices::SaveDataSystem()->Load("");
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    load.Result();
    const ::SaveData serverNew = Save().NewPlayerSave("new-user");
    // The cast gives both pointers the same const type, which the braced list needs to deduce its
    // element type.
    for (const ::SaveData* save : {static_cast<const ::SaveData*>(&Save().SaveData), &serverNew}) {
        SCOPED_TRACE(save == &serverNew ? "a new user's save" : "the device's new save");
        const std::vector<std::string> keys = save->PlayerMissionProgressDatas.Keys();
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), sampleKeys);
        // Turning the keys into a set hides repeats, so the number of keys is compared as well.
        EXPECT_EQ(keys.size(), sampleKeys.size()) << "one counter a key";
        for (const int id : TableManager::AchievementTypeTable.ListID()) {
            const AchievementTypeData& row = *TableManager::AchievementTypeTable.GetData(id);
            const std::string key = std::to_string(row.Condition) + "_" + row.Conditionsub;
            const PlayerMissionProgressData* counter = save->PlayerMissionProgressDatas.Find(key);
            ASSERT_NE(counter, nullptr) << key;
            EXPECT_EQ(counter->ConditionID, row.Condition) << key;
            EXPECT_EQ(counter->ConditionSubID, row.Conditionsub) << key;
            EXPECT_EQ(counter->Progress, 0) << key;
        }
    }
}

TEST_F(SaveSampleContentTest, GameTaskMissionOfTheSampleLayout) {
    // The next line takes the first task point, so an empty list has to stop the test here.
    ASSERT_FALSE(layout->GameTaskPointSettings.empty());
    const GameTaskPointSetting& point = layout->GameTaskPointSettings.begin()->second;
    MissionValueStateData* mission = Save().Get_MissionValueStateData_GameTask(0, point.GameTaskID);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->AreaPID, point.AreaID);
    EXPECT_EQ(mission->WorkType, eWorkType::MissionPoint);
    EXPECT_FALSE(mission->PointDatas.empty());
}

}  // namespace
