/*
 * Checks the lookups that individual tables add on top of plain access by id: filtered id lists,
 * first-match searches, slot lists and small yes-or-no questions. Each test writes just the rows
 * it needs, loads a local table with Init and compares the answers. The rows are chosen so that
 * load order differs from id order, or so that near misses sit beside the right row. Where an
 * answer alone cannot tell a missing row from a real one, the captured warnings are checked too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/tables/island/BuildingTable.h"
#include "data/tables/island/BuildingUpgradeTable.h"
#include "data/tables/island/FestivalTable.h"
#include "data/tables/island/ResearchTable.h"
#include "data/tables/items/ItemTable.h"
#include "data/tables/missions/AchievementTable.h"
#include "data/tables/missions/AchievementTypeTable.h"
#include "data/tables/story/WorkDialogueTable.h"
#include "data/tables/tasks/OrderTable.h"
#include "data/tables/tasks/SearchPointTable.h"
#include "data/tables/tasks/StoryRewardTable.h"
#include "engine/base/Log.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

// The tables are locals of the test bodies, so the content and the log capture exist before them
// and outlive them.
class LookupTablesTest : public ::testing::Test {
protected:
    TableTestContent content{CurrentTestName()};
    engine::LogCapture log;
};

TEST_F(LookupTablesTest, BuildingByMapTypeLevelAnswersFirstLoadedOrNothing) {
    // Ids 8 and 7 share map 0, type 1 and level 2. The answer is 8 because it was loaded first,
    // although 7 is the smaller id.
    content.WriteGroup("BuildingDataGroup", "BuildingData",
                       R"([{"id": 0, "mapid": 0, "typeid": 1, "level": 1},
                           {"id": 8, "mapid": 0, "typeid": 1, "level": 2},
                           {"id": 7, "mapid": 0, "typeid": 1, "level": 2},
                           {"id": 9, "mapid": 1, "typeid": 1, "level": 1}])");
    BuildingTable table;
    ASSERT_TRUE(table.Init());
    struct Case {
        int map, type, level;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {0, 1, 1, 0},  // key 0 is a real building
        {0, 1, 2, 8}, {1, 1, 1, 9}, {0, 1, 3, std::nullopt}, {2, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.type) + "/" + std::to_string(c.level));
        // Clearing the log for each case ties the warning count below to that one lookup.
        log.Clear();
        EXPECT_EQ(table.GetID_Map_Type_Level(c.map, c.type, c.level), c.expected);
        // The condition asks whether the optional holds a value, not whether the value is nonzero.
        // Building 0 therefore expects no warning, and a miss expects exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.expected ? 0u : 1u);
    }
}

TEST_F(LookupTablesTest, UpgradeNeedItemsTakesFilledSlotsInOrder) {
    // The item id decides whether a slot is filled, and the count does not. In row 2 the first
    // slot has id -1, so its count of 4 is ignored, while the fourth slot has id 200002 and is
    // kept with count 0.
    content.WriteGroup(
        "BuildingUpgradeDataGroup", "BuildingUpgradeData",
        R"([{"id": 1, "item1_id": -1, "item2_id": -1, "item3_id": -1, "item4_id": -1, "item5_id": -1},
                           {"id": 2, "item1_id": -1, "item1_count": 4, "item2_id": 200001, "item2_count": 2,
                            "item3_id": -1, "item4_id": 200002, "item4_count": 0, "item5_id": -1},
                           {"id": 3, "item1_id": 100000, "item1_count": 500, "item2_id": 200001, "item2_count": 5,
                            "item3_id": 200002, "item3_count": 3, "item4_id": 200003, "item4_count": 1,
                            "item5_id": 200004, "item5_count": 9}])");
    BuildingUpgradeTable table;
    ASSERT_TRUE(table.Init());
    using Items = std::vector<ItemValueStateData>;
    // An upgrade whose slots are all -1 is valid and needs nothing, so it gives an empty list
    // without a warning.
    EXPECT_EQ(table.UpgradeNeedItems(1), Items{});
    EXPECT_EQ(table.UpgradeNeedItems(2), (Items{{200001, 2}, {200002, 0}}));
    EXPECT_EQ(table.UpgradeNeedItems(3),
              (Items{{100000, 500}, {200001, 5}, {200002, 3}, {200003, 1}, {200004, 9}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // An unknown upgrade gives the same empty list as upgrade 1, so the warning is what tells the
    // two apart.
    EXPECT_EQ(table.UpgradeNeedItems(4), Items{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no upgrade 4"));
}

TEST_F(LookupTablesTest, SearchPointAttributeQuestions) {
    // An attribute of -1 marks an unused slot, while 0 is a real attribute, so row 3 has two. Row
    // 4 fills its second slot alone and still has a highest value, 20. A hide value of -1 hides a
    // point, but 1 does not, and neither does leaving the column out.
    content.WriteGroup(
        "SearchPointDataGroup", "SearchPointData",
        R"([{"id": 1, "attribute1": 1, "attribute1_value": 60, "attribute2": -1, "attribute2_value": 0},
                           {"id": 2, "attribute1": 2, "attribute1_value": 80, "attribute2": 1, "attribute2_value": 90},
                           {"id": 3, "attribute1": 0, "attribute1_value": 40, "attribute2": 4, "attribute2_value": 40, "hide": -1},
                           {"id": 4, "attribute1": -1, "attribute2": 3, "attribute2_value": 20, "hide": 1}])");
    SearchPointTable table;
    ASSERT_TRUE(table.Init());
    struct Case {
        int id;
        bool twoAttributes;
        std::optional<int> maxer;
        bool hidden;
    };
    // Point 5 has no row: it has no attributes and no highest value, and it counts as hidden.
    // Point 2 takes the larger of 80 and 90, and the two equal values of point 3 give 40.
    const Case cases[] = {
        {1, false, 60, false}, {2, true, 90, false},           {3, true, 40, true},
        {4, false, 20, false}, {5, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.Is2Attribute(c.id), c.twoAttributes);
        EXPECT_EQ(table.GetMaxerAttribute(c.id), c.maxer);
        EXPECT_EQ(table.IsHide(c.id), c.hidden);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no search point 5"));
}

TEST_F(LookupTablesTest, OrdersOfAnIslandIncludeEveryIslandOrdersInLoadOrder) {
    // A mapid of -1 puts an order on every island, whereas 0 is an island of its own. For island 3
    // the shared orders 11 and 14 stay at their load positions among 10 and 13 and are not added
    // at the end.
    content.WriteGroup("OrderDataGroup", "OrderData",
                       R"([{"id": 10, "mapid": 3}, {"id": 11, "mapid": -1}, {"id": 12, "mapid": 0},
                           {"id": 13, "mapid": 3}, {"id": 14, "mapid": -1}])");
    OrderTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetListID_Map(3), (std::vector<int>{10, 11, 13, 14}));
    EXPECT_EQ(table.GetListID_Map(0), (std::vector<int>{11, 12, 14}));
    // Island 7 has no orders of its own and still gets the shared ones.
    EXPECT_EQ(table.GetListID_Map(7), (std::vector<int>{11, 14}));
}

TEST_F(LookupTablesTest, ListsByIslandAndStep) {
    // Both columns have to match. For island 0 and step 1, row 2 has the right step on another
    // island and row 3 the right island at another step, which leaves 1 and 4.
    content.WriteGroup(
        "StoryRewardDataGroup", "StoryRewardData",
        R"([{"id": 1, "mapid": 0, "storyprogress": 1}, {"id": 2, "mapid": 1, "storyprogress": 1},
                           {"id": 3, "mapid": 0, "storyprogress": 2}, {"id": 4, "mapid": 0, "storyprogress": 1}])");
    content.WriteGroup("FestivalDataGroup", "FestivalData",
                       R"([{"id": 400001, "mapid": 1}, {"id": 400000, "mapid": 0}])");
    // Id 3 is loaded before id 1, so the expected list {3, 1} would fail if the ids came back
    // sorted.
    content.WriteGroup("ResearchDataGroup", "ResearchData",
                       R"([{"id": 3, "mapid": 0}, {"id": 1, "mapid": 0}, {"id": 2, "mapid": 1}])");
    StoryRewardTable rewards;
    FestivalTable festivals;
    ResearchTable research;
    ASSERT_TRUE(rewards.Init());
    ASSERT_TRUE(festivals.Init());
    ASSERT_TRUE(research.Init());
    EXPECT_EQ(rewards.GetListID_Map_StoryProgress(0, 1), (std::vector<int>{1, 4}));
    EXPECT_TRUE(rewards.GetListID_Map_StoryProgress(1, 2).empty());
    EXPECT_EQ(festivals.GetListID_MapID(0), (std::vector<int>{400000}));
    EXPECT_TRUE(festivals.Contain(400001));
    // 0 is a mapid in these rows but not a festival id.
    EXPECT_FALSE(festivals.Contain(0));
    EXPECT_EQ(research.GetListID_MapID(0), (std::vector<int>{3, 1}));
}

TEST_F(LookupTablesTest, ItemGalleryAndStackSize) {
    // Among these rows a hide value of -1 alone hides an item; 0 and 1 both leave it visible.
    content.WriteGroup("ItemDataGroup", "ItemData",
                       R"([{"id": 1, "hide": 0, "maxcount": 0}, {"id": 2, "hide": -1, "maxcount": 20},
                           {"id": 3, "hide": 1, "maxcount": 1}])");
    ItemTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_FALSE(table.IsHide(1));
    EXPECT_TRUE(table.IsHide(2));
    EXPECT_FALSE(table.IsHide(3));
    // An item without a row counts as hidden, so unknown ids stay out of the gallery.
    EXPECT_TRUE(table.IsHide(4));
    // A maxcount of 0 means the default stack of 99, while 20 is taken as it stands.
    EXPECT_EQ(ItemTable::MaxCountOf(*table.GetData(1)), 99);
    EXPECT_EQ(ItemTable::MaxCountOf(*table.GetData(2)), 20);
    EXPECT_FALSE(table.Contain(4));
}

TEST_F(LookupTablesTest, MissionsByGroupAndLoadPosition) {
    // D_1 sits between the two S rows, which separates the position in the table from the position
    // in the group: S_2 is second in its group but has index 2 overall.
    content.WriteGroup("AchievementDataGroup", "AchievementData",
                       R"([{"id": "S_1", "missiontype": 4}, {"id": "D_1", "missiontype": 0},
                           {"id": "S_2", "missiontype": 4, "prerequisites": "S_1"}])");
    AchievementTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetListID_MissionType(AchievementTable::MissionType_Singer),
              (std::vector<std::string>{"S_1", "S_2"}));
    EXPECT_TRUE(table.GetListID_MissionType(AchievementTable::MissionType_Hunter).empty());
    EXPECT_EQ(table.GetDataIndex("S_1"), 0);
    EXPECT_EQ(table.GetDataIndex("S_2"), 2);
    // Index 0 belongs to the first row, so an unknown id answers -1.
    EXPECT_EQ(table.GetDataIndex("X"), -1);
    EXPECT_TRUE(table.GetData("S_1")->Prerequisites.empty());
}

TEST_F(LookupTablesTest, CounterLookupNeverAnswersAnUnrelatedRow) {
    // The conditionsub column is compared as text, so "06" and "6" are different keys even though
    // they are equal as numbers. Rows 5 and 6 have the same key, and 5 wins because it was loaded
    // first.
    content.WriteGroup("AchievementTypeDataGroup", "AchievementTypeData",
                       R"([{"id": 0, "condition": 1, "conditionsub": "0"},
                           {"id": 4, "condition": 2, "conditionsub": "06"},
                           {"id": 5, "condition": 2, "conditionsub": "6"},
                           {"id": 6, "condition": 2, "conditionsub": "6"}])");
    AchievementTypeTable table;
    ASSERT_TRUE(table.Init());
    struct Case {
        int condition;
        const char* sub;
        int expectedId;  // -1: none
    };
    // The misses share one column with a real row: {2, "0"} matches a condition but not its sub,
    // and {3, "6"} the other way round. A partial match must give null.
    const Case cases[] = {{1, "0", 0}, {2, "6", 5}, {2, "06", 4}, {2, "0", -1}, {3, "6", -1}, {1, "", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + "/" + c.sub);
        log.Clear();
        const AchievementTypeData* row = table.GetAchievementTypeData(c.condition, c.sub);
        // Row id 0 is a valid answer, so a miss is marked by a negative id in the cases and by a
        // null pointer from the table.
        if (c.expectedId < 0) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Id, c.expectedId);
        }
    }
}

TEST_F(LookupTablesTest, WorkLinesByPlaceAndState) {
    // The index and id columns differ on purpose. The matching rows have index 0 and 2, and the
    // list gives their ids, 5 and 4, in load order.
    content.WriteGroup(
        "WorkDialogueDataGroup", "WorkDialogueData",
        R"([{"index": 0, "id": 5, "type": 2, "state": 1}, {"index": 1, "id": 3, "type": 2, "state": 2},
                           {"index": 2, "id": 4, "type": 2, "state": 1}, {"index": 3, "id": 6, "type": 1, "state": 1}])");
    WorkDialogueTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetListID_Type_State(eWorkDialogueType::Campfire, eWorkDialogueState::Idle),
              (std::vector<int>{5, 4}));
    EXPECT_TRUE(table.GetListID_Type_State(eWorkDialogueType::Explore, eWorkDialogueState::Idle).empty());
}

}  // namespace
