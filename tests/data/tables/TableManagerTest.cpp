/*
 * Tests loading all tables together through the static TableManager: a full load of the sample
 * data, a repeated Init, a stop at a broken or empty table, and the way in through CoreServices.
 * The tables are process-wide, so the fixture resets them on both sides of each test. Tests that
 * need damaged data copy the sample groups into a folder of their own and change one file there.
 * Most then check the manager's state and, after a failure, the text of the logged error.
 */
#include <gtest/gtest.h>

#include "core/services/CoreServices.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/manager/TableManagerService.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

class TableManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Init does nothing on tables that are already loaded, so without this a test could pass
        // on the rows of an earlier one.
        TableManager::Reset();
        engine::Resources::SetRoot(TableTestContent::SampleRoot());
    }
    void TearDown() override {
        TableManager::Reset();
        // One test registers the table service; its slot must not stay filled for the next test.
        CoreServices::EmptySlots();
    }

    engine::LogCapture log;
};

TEST_F(TableManagerTest, SampleDataLoadsEveryTableWithoutWarnings) {
    ASSERT_TRUE(TableManager::Init());
    EXPECT_TRUE(TableManager::IsInit());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_GT(TableManager::BuildingTable.Count(), 0u);
    EXPECT_GT(TableManager::Social_ATable.Count(), 0u);
    EXPECT_GT(TableManager::DialogueTable.Count(), 0u);
    // The activity-task table waits for its sync.
    EXPECT_EQ(TableManager::ActivityTaskTable.Count(), 0u);
}

TEST_F(TableManagerTest, SecondInitChangesNothing) {
    ASSERT_TRUE(TableManager::Init());
    // Keeps the address of a row, not a copy. Equal pointers later show that the table was not
    // rebuilt, which equal values could not.
    const BuildingData* row =
        TableManager::BuildingTable.GetData(TableManager::BuildingTable.ListID().front());
    const size_t items = TableManager::ItemTable.Count();
    // Nothing is read again: even without content the tables stay as they are.
    TableTestContent empty(CurrentTestName());
    // Resources now point at an empty folder, so an Init that read anything would fail.
    EXPECT_TRUE(TableManager::Init());
    EXPECT_EQ(TableManager::BuildingTable.GetData(TableManager::BuildingTable.ListID().front()), row);
    EXPECT_EQ(TableManager::ItemTable.Count(), items);
}

TEST_F(TableManagerTest, StopsAtTheFirstBrokenTable) {
    TableTestContent content(CurrentTestName());
    content.CopySampleGroups();
    content.Remove("GData/OrderDataGroup.json");

    EXPECT_FALSE(TableManager::Init());
    EXPECT_FALSE(TableManager::IsInit());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TableManager.Init stopped at OrderTable"));
    // Tables load in a fixed order, with production before orders and map upgrades after them.
    // What came before the broken table stays filled, and what comes after is untouched. Moving a
    // table in that order can break these checks.
    EXPECT_GT(TableManager::BuildingProductionTable.Count(), 0u);
    EXPECT_EQ(TableManager::OrderTable.Count(), 0u);
    EXPECT_EQ(TableManager::MapUpgradeTable.Count(), 0u);
    EXPECT_EQ(TableManager::Social_ATable.Count(), 0u);

    // Mended data loads on the next try, without doubling the tables already filled.
    const size_t buildings = TableManager::BuildingTable.Count();
    // This group has no rows, yet Init succeeds: orders are not among the tables that must have
    // some.
    content.WriteFile("GData/OrderDataGroup.json", R"({"SheetName": "S", "WorksheetName": "OrderData"})");
    EXPECT_TRUE(TableManager::Init());
    // The building table was filled by the failed Init and loaded again by this one, so its count
    // must be the same, not twice as high.
    EXPECT_EQ(TableManager::BuildingTable.Count(), buildings);
}

struct RequiredCase {
    const char* asset;
    // What the error names.
    const char* name;
    bool missing;
    // The rows written when not missing.
    const char* rows = "[]";
};

// Empty is as bad as missing for what the game cannot run without: the start-up stops and says so.
TEST_F(TableManagerTest, ATableTheGameCannotRunWithoutStopsTheInitWhenEmptyOrMissing) {
    // The production group appears twice: once with an empty array and once with a string in place
    // of the array, which must also count as no rows. The two sheets are named by their asset path
    // in the error, the tables by their table name.
    const RequiredCase cases[] = {
        {"ItemDataGroup", "ItemTable has no rows", false},
        {"CharacterDataGroup", "CharacterTable has no rows", false},
        {"CharacterInfoDataGroup", "CharacterInfoTable has no rows", false},
        {"CharacterUpgradeDataGroup", "CharacterUpgradeTable has no rows", false},
        {"MapUpgradeDataGroup", "MapUpgradeTable has no rows", false},
        {"BuildingDataGroup", "BuildingTable has no rows", false},
        {"BuildingUpgradeDataGroup", "BuildingUpgradeTable has no rows", false},
        {"BuildingProductionDataGroup", "BuildingProductionTable has no rows", false},
        {"BuildingProductionDataGroup", "BuildingProductionTable has no rows", false, R"("rows")"},
        {"SongSheetGroup", "GData/SongSheetGroup has no rows", false},
        {"LyricsSheetGroup", "GData/LyricsSheetGroup has no rows", false},
        {"SongSheetGroup", "GData/SongSheetGroup is missing", true},
        {"LyricsSheetGroup", "GData/LyricsSheetGroup is missing", true},
    };
    for (const RequiredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so SetUp does not run between them; tables and log are
        // reset by hand.
        TableManager::Reset();
        log.Clear();
        // Made anew for each case and removed at the end of the loop body, so a file damaged in
        // one case is whole again in the next.
        TableTestContent content(CurrentTestName());
        content.CopySampleGroups();
        if (c.missing)
            content.Remove(std::string("GData/") + c.asset + ".json");
        else
            content.WriteGroup(c.asset, "Empty", c.rows);
        EXPECT_FALSE(TableManager::Init());
        EXPECT_FALSE(TableManager::IsInit());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.name));
    }
}

TEST_F(TableManagerTest, EngineResetEmptiesTheTables) {
    ASSERT_TRUE(TableManager::Init());
    // Runs the hooks directly, with no call to TableManager::Reset, so this fails if the tables
    // are not tied to the engine's reset.
    engine::FrameHooks::RunResetHooks();
    EXPECT_FALSE(TableManager::IsInit());
    EXPECT_EQ(TableManager::ItemTable.Count(), 0u);
}

TEST_F(TableManagerTest, StartUpReachesTheTablesThroughCoreServices) {
    TableManagerService::Register();
    // Goes in through the registered service, then checks the static manager: both must reach the
    // same tables.
    EXPECT_TRUE(CoreServices::TableManager()->Init());
    EXPECT_TRUE(TableManager::IsInit());
    EXPECT_TRUE(TableManager::TutorialTable.Contain(1));
}

}  // namespace
