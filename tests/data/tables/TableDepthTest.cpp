/*
 * Feeds extremely nested JSON to the two ways table data comes in, a row group on disk and a
 * compressed activity-task copy. Both must turn it down with an error in the log instead of
 * exhausting the stack. The first test goes through the static TableManager, which is why the
 * fixture resets it before and after; the second uses a table of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/tasks/ActivityTaskTable.h"
#include "engine/base/Log.h"
#include "engine/text/Gzip.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

// Arrays nested 90,000 deep (about 180 KB).
std::string Deep() {
    constexpr size_t levels = 90'000;
    // Parentheses matter here: they select the constructor that repeats a character, where braces
    // would make a two-character string.
    return std::string(levels, '[') + std::string(levels, ']');
}

class TableDepthTest : public ::testing::Test {
protected:
    void SetUp() override { TableManager::Reset(); }
    void TearDown() override {
        TableManager::Reset();
        CoreServices::EmptySlots();
    }

    engine::LogCapture log;
};

TEST_F(TableDepthTest, ADeeplyNestedTableStopsTheLoadWithAnError) {
    TableTestContent content(CurrentTestName());
    content.CopySampleGroups();
    // The nesting sits under "Data", not "dataArray". A group without rows is otherwise accepted
    // for this table, so the failure comes from the depth alone.
    content.WriteFile("GData/OrderDataGroup.json",
                      R"({"SheetName": "S", "WorksheetName": "OrderData", "Data": )" + Deep() + "}");

    EXPECT_FALSE(TableManager::Init());
    EXPECT_FALSE(TableManager::IsInit());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TableManager.Init stopped at OrderTable"));
    EXPECT_EQ(TableManager::OrderTable.Count(), 0u);
}

TEST_F(TableDepthTest, ADeeplyNestedActivityTaskCopyIsRefusedAndTheTableKept) {
    ActivityTaskTable table;
    // Gives the table a known row first, so that the refused copy has something it could damage.
    ASSERT_TRUE(table.SyncTable(engine::Gzip::CompressText(R"({"S1": {"day": 1}})")));
    // Deep below a member the rows do not have: refused all the same.
    const std::string text = R"({"R1": {"id": "R1", "day": 2, "notes": )" + Deep() + "}}";
    EXPECT_FALSE(table.SyncTable(engine::Gzip::CompressText(text)));
    // R1 must not appear and S1 must remain: a refused copy neither replaces nor mixes with the
    // rows already held.
    EXPECT_EQ(table.ListID(), (std::vector<std::string>{"S1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ActivityTaskTable Sync Fail"));
}

}  // namespace
