/*
 * Exercises the behaviour that the data tables have in common through a few concrete ones: key
 * order, lookups, duplicates, bad files, bad cells and repeated loading. Each fixture test writes
 * a row group, calls Init on a local table and then checks its rows and, where it matters, the
 * captured log. The tests at the end need no content; they turn a default row into JSON and
 * compare its column names with the worksheet's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/characters/CharacterUpgradeTable.h"
#include "data/tables/island/BuildingTable.h"
#include "data/tables/items/ItemTable.h"
#include "data/tables/missions/AchievementTable.h"
#include "data/tables/shop/IAP_AdventureData.h"
#include "data/tables/story/OptionEventData.h"
#include "data/tables/tasks/GameTaskTable.h"
#include "data/tables/tasks/OrderData.h"
#include "data/tables/tasks/SearchPointData.h"
#include "engine/base/Log.h"
#include "engine/text/JsonText.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

class TableClassTest : public ::testing::Test {
protected:
    TableTestContent content{CurrentTestName()};
    // Captures messages for the whole test, those of Init included, so a test that cares about
    // later ones clears it first.
    engine::LogCapture log;
};

TEST_F(TableClassTest, KeysFollowWorksheetOrderNotKeyOrder) {
    // The keys are out of order on purpose: a sorted container would give 1, 2, 3 where the list
    // must give 3, 1, 2.
    content.WriteGroup(
        "CharacterUpgradeDataGroup", "CharacterUpgradeData",
        R"([{"lv": 3, "totalexp": 300}, {"lv": 1, "totalexp": 0}, {"lv": 2, "totalexp": 100}])");
    CharacterUpgradeTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.ListID(), (std::vector<int>{3, 1, 2}));
    ASSERT_NE(table.GetData(2), nullptr);
    EXPECT_EQ(table.GetData(2)->Totalexp, 100);
}

TEST_F(TableClassTest, FilteredLookupKeepsLoadOrder) {
    // Only 30, 10 and 20 have both map 0 and type 4. Row 5 fails on the map and row 40 on the
    // type; neither ids nor levels are sorted.
    content.WriteGroup("BuildingDataGroup", "BuildingData",
                       R"([{"id": 30, "mapid": 0, "typeid": 4, "level": 3},
                           {"id": 5, "mapid": 1, "typeid": 4, "level": 1},
                           {"id": 10, "mapid": 0, "typeid": 4, "level": 1},
                           {"id": 20, "mapid": 0, "typeid": 4, "level": 2},
                           {"id": 40, "mapid": 0, "typeid": 5, "level": 1}])");
    BuildingTable table;
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.GetIDList_Map_Type(0, 4), (std::vector<int>{30, 10, 20}));
    // A second query must give the same list, so results may not pile up between calls.
    EXPECT_EQ(table.GetIDList_Map_Type(0, 4), table.GetIDList_Map_Type(0, 4));
    EXPECT_TRUE(table.GetIDList_Map_Type(2, 4).empty());
}

TEST_F(TableClassTest, AbsentKeysGiveNothingWithoutMessages) {
    content.WriteGroup("ItemDataGroup", "ItemData", R"([{"id": 0}, {"id": 100000}])");
    content.WriteGroup("GameTaskDataGroup", "GameTaskData", R"([{"id": "GT_1"}])");
    ItemTable items;
    GameTaskTable tasks;
    ASSERT_TRUE(items.Init());
    ASSERT_TRUE(tasks.Init());
    // Leaves only the messages of the lookups below for the final check.
    log.Clear();

    // Id 0 is a real key, so it cannot double as "not found"; absence shows as a null pointer.
    EXPECT_NE(items.GetData(0), nullptr);
    EXPECT_EQ(items.GetData(1), nullptr);
    EXPECT_FALSE(items.ContainsKey(1));
    EXPECT_EQ(tasks.GetData("GT_2"), nullptr);
    EXPECT_EQ(tasks.GetData(""), nullptr);
    // String keys are case-sensitive.
    EXPECT_FALSE(tasks.Contain("gt_1"));
    EXPECT_TRUE(tasks.Contain("GT_1"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TableClassTest, DuplicateKeyIsADataError) {
    content.WriteGroup("ItemDataGroup", "ItemData",
                       R"([{"id": 7, "point": 1}, {"id": 8}, {"id": 7, "point": 2}, {"id": 9}])");
    ItemTable table;
    // Init fails at the second row with id 7 and reads no further, but the rows before it stay.
    // The first 7 keeps its point of 1, and 9 never gets in, which leaves the keys 7 and 8. A
    // caller must therefore go by the result of Init, not by the row count.
    EXPECT_FALSE(table.Init());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ItemTable: duplicate key 7"));
    ASSERT_NE(table.GetData(7), nullptr);
    EXPECT_EQ(table.GetData(7)->Point, 1);
    EXPECT_EQ(table.ListID(), (std::vector<int>{7, 8}));
}

TEST_F(TableClassTest, MissingOrMalformedAssetIsADataError) {
    struct Case {
        const char* text;  // null: no file
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "GData/ItemDataGroup is missing"},
        {"", "is not a row group"},
        {"[1, 2]", "is not a row group"},
        {"{\"dataArray\": [", "is not a row group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // The cases share one file name, so the file of the previous case has to go before the
        // case that expects none.
        content.Remove("GData/ItemDataGroup.json");
        if (c.text != nullptr) {
            content.WriteFile("GData/ItemDataGroup.json", c.text);
        }
        // Three cases expect the same message; without clearing, an earlier one could satisfy a
        // later check.
        log.Clear();
        ItemTable table;
        EXPECT_FALSE(table.Init());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected));
        EXPECT_EQ(table.Count(), 0u);
    }
}

TEST_F(TableClassTest, AbsentRowArrayMeansNoRows) {
    // A group without "dataArray" is valid and empty, unlike the malformed texts, which fail Init.
    content.WriteFile("GData/ItemDataGroup.json", R"({"SheetName": "S", "WorksheetName": "ItemData"})");
    ItemTable table;
    EXPECT_TRUE(table.Init());
    EXPECT_EQ(table.Count(), 0u);
}

TEST_F(TableClassTest, CellOfWrongTypeKeepsDefaultAndWarns) {
    // "mapid" holds text where a number belongs. Only that cell falls back to its default of 0;
    // the rest of the row is read and Init still succeeds.
    content.WriteGroup("ItemDataGroup", "ItemData",
                       R"([{"id": 3, "mapid": "island", "point": 12, "localname": "ItemName_3"}])");
    ItemTable table;
    ASSERT_TRUE(table.Init());
    const ItemData* row = table.GetData(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Mapid, 0);
    EXPECT_EQ(row->Point, 12);
    EXPECT_EQ(row->Localname, "ItemName_3");
    // The warning has to name both the asset and the column, so that the bad cell can be found.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GData/ItemDataGroup"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mapid"));
}

TEST_F(TableClassTest, InitAgainRefillsInsteadOfDoubling) {
    content.WriteGroup("AchievementDataGroup", "AchievementData", R"([{"id": "A"}, {"id": "B"}])");
    AchievementTable table;
    ASSERT_TRUE(table.Init());
    // The second Init must start from an empty table: added on top, the same keys would count as
    // duplicates or appear twice.
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(table.ListID(), (std::vector<std::string>{"A", "B"}));
}

// The worksheet spellings of a row, in worksheet order.
template <typename Row>
std::vector<std::string> Columns() {
    // A default row is enough, since only the keys are read; a column left out of the JSON for a
    // default value would show up as missing.
    const auto json = engine::JsonText::ToJson(Row{});
    std::vector<std::string> names;
    for (auto it = json.begin(); it != json.end(); ++it) {
        names.push_back(it.key());
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        // The right side is worked out before the append, so only the first name goes without a
        // space: "id", then "id type".
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

// Comparing one joined string checks spelling, order and completeness at once. A renamed, moved,
// added or dropped column in one of these rows fails here.
TEST(RowColumnsTest, WideRowsKeepWorksheetSpellingAndOrder) {
    EXPECT_EQ(
        Joined(Columns<SearchPointData>()),
        "id localname type subtype attribute1 attribute1_value attribute2 attribute2_value rare "
        "item_id1 item_countmin1 item_countmax1 percent_1 item_id2 item_countmin2 item_countmax2 percent_2 "
        "item_id3 item_countmin3 item_countmax3 percent_3 hide");
    EXPECT_EQ(
        Joined(Columns<OrderData>()),
        "id mapid maplv lv chid rare localdialogue requirepoint requireid1 requirecount1 requireid2 "
        "requirecount2 requireid3 requirecount3 requireid4 requirecount4 rewardid1 rewardcount1 rewardid2 "
        "rewardcount2 rewardid3 rewardcount3 rewardid4 rewardcount4");
    EXPECT_EQ(
        Joined(Columns<OptionEventData>()),
        "id textid optioncount optionsid type picture name require1 requirevalue1 require2 requirevalue2 "
        "require3 requirevalue3 require4 requirevalue4 award1 awardvalue1 award2 awardvalue2 award3 "
        "awardvalue3 award4 awardvalue4");
    EXPECT_EQ(
        Joined(Columns<IAP_AdventureData>()),
        "id localname icon platform type pay price random1 random2 randomitem1 randomitem2 money skipticket "
        "musiccoin whitestone expgems expgemm expgeml wsupgrade gsupgrade equip");
}

}  // namespace
