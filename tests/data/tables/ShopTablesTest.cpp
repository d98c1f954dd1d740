/*
 * Loads shop tables from small row groups written by the tests, so each expected list can be
 * checked against the JSON beside it. The fixture points resources at a folder of its own, writes
 * the gem rows and loads the gem table; two tests add a group and load a further table. The gem
 * lists are read again after each switch of the platform kind, without a new Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/shop/IAP_AdventureEquipageTable.h"
#include "data/tables/shop/IAP_GemTable.h"
#include "data/tables/shop/IAP_SongPackTable.h"
#include "engine/base/Platform.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

using Keys = std::vector<std::string>;

class ShopTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteGroup("IAP_GemDataGroup", "IAP_GemData",
                           R"([{"id": "all", "show": true, "platform": 0},
                               {"id": "google", "show": true, "platform": 1},
                               {"id": "apple", "show": true, "platform": 2},
                               {"id": "hidden_all", "show": false, "platform": 0},
                               {"id": "hidden_google", "show": false, "platform": 1},
                               {"id": "other", "show": true, "platform": 7}])");
        ASSERT_TRUE(gems.Init());
    }
    // The platform kind is process-wide, so the last case's IPhone would otherwise carry over into
    // later tests.
    void TearDown() override { engine::Platform::SetKind(engine::PlatformKind::Desktop); }

    // Built before the table and destroyed after it, so the folder exists for as long as the table
    // does.
    TableTestContent content{CurrentTestName()};
    IAP_GemTable gems;
};

TEST_F(ShopTablesTest, ProductListsFollowTheBuildsStore) {
    struct Case {
        engine::PlatformKind kind;
        Keys platformList, storeList, shown;
    };
    // Platform 0 rows belong to both stores and platform 7 to neither, so "other" is in no list.
    // For IPhone the platform list is all, apple, hidden_all; the store list drops the platform 0
    // rows, and the shown list drops the row with show false instead.
    const Case cases[] = {
        {engine::PlatformKind::Desktop,
         {"all", "google", "hidden_all", "hidden_google"},
         {"google", "hidden_google"},
         {"all", "google"}},
        {engine::PlatformKind::Android,
         {"all", "google", "hidden_all", "hidden_google"},
         {"google", "hidden_google"},
         {"all", "google"}},
        {engine::PlatformKind::IPhone, {"all", "apple", "hidden_all"}, {"apple"}, {"all", "apple"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::Platform::SetKind(c.kind);
        EXPECT_EQ(gems.PlatformIDList(), c.platformList);
        EXPECT_EQ(gems.IAP_List(), c.storeList);
        EXPECT_EQ(gems.IAP_ListShow(), c.shown);
    }
}

TEST_F(ShopTablesTest, SinglesAreOneSongPacks) {
    // The gap row fills slots 1 and 4, so a check of song2 alone would take it for a single.
    content.WriteGroup("IAP_SongPackDataGroup", "IAP_SongPackData",
                       R"([{"id": "single", "song1": 3, "song2": -1, "song3": -1, "song4": -1},
                           {"id": "pair", "song1": 4, "song2": 5, "song3": -1, "song4": -1},
                           {"id": "gap", "song1": 4, "song2": -1, "song3": -1, "song4": 6}])");
    IAP_SongPackTable packs;
    ASSERT_TRUE(packs.Init());
    EXPECT_TRUE(packs.IsSingle("single"));
    EXPECT_FALSE(packs.IsSingle("pair"));
    EXPECT_FALSE(packs.IsSingle("gap"));
    EXPECT_FALSE(packs.IsSingle("absent"));
}

TEST_F(ShopTablesTest, EquipageListKeepsEmptySlots) {
    content.WriteGroup("IAP_AdventureEquipageDataGroup", "IAP_AdventureEquipageData",
                       R"([{"id": 1, "e1": 400001, "e2": 400002, "e3": 400003, "e4": 400004,
                            "e5": -1, "e6": -1, "e7": -1, "e8": -1}])");
    IAP_AdventureEquipageTable table;
    ASSERT_TRUE(table.Init());
    // Positions matter: the four -1 entries stay, so index 4 is still e5. An unknown id gives an
    // empty list, not eight times -1.
    EXPECT_EQ(table.GetEquipageList(1), (std::vector<int>{400001, 400002, 400003, 400004, -1, -1, -1, -1}));
    EXPECT_TRUE(table.GetEquipageList(2).empty());
}

}  // namespace
