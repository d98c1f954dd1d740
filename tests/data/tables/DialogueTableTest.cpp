/*
 * Checks how DialogueTable cuts the rows of two JSON assets into scripts, each keyed by the
 * parameter1 of its opening row. A test writes its rows through the content helper, calls Init and
 * then reads the scripts back with ListID, Contain and GetData. The writes have to come before
 * Init, because Init is what loads them. Load failures are judged by Init's return value together
 * with the text caught in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/story/DialogueTable.h"
#include "engine/base/Log.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

// Members are built from top to bottom and destroyed in reverse, so the content is in place and
// the log is being captured before the table exists, and both outlive it.
class DialogueTableTest : public ::testing::Test {
protected:
    void WriteFirst(const char* rows) { content.WriteGroup("DialogueDataGroup", "DialogueData", rows); }
    void WriteSecond(const char* rows) { content.WriteGroup("DialogueDataGroup2", "DialogueData", rows); }

    // The node types of a script, with the opening row's key where it has one.
    std::vector<std::string> ShapeOf(const std::string& key) const {
        // An unknown key gives an empty shape, so a missing script shows up as a failed comparison
        // instead of a null dereference.
        std::vector<std::string> shape;
        const auto* rows = table.GetData(key);
        if (rows == nullptr) {
            return shape;
        }
        for (const auto& row : *rows) {
            // A Dialogue row with parameter1 "0" becomes "Dialogue:0", while an EndNode without a
            // parameter stays plain "EndNode".
            shape.push_back(row.Type + (row.Parameter1.empty() ? "" : ":" + row.Parameter1));
        }
        return shape;
    }

    TableTestContent content{CurrentTestName()};
    engine::LogCapture log;
    DialogueTable table;
};

using Shape = std::vector<std::string>;

TEST_F(DialogueTableTest, CutsScriptsFromEachAssetByItself) {
    // The first EndNode closes both A and B, since B opens inside A. D starts at the sixth row and
    // finds no EndNode after it.
    WriteFirst(R"([
        {"index": 0, "type": "StartNode", "parameter1": "A", "parameter2": "3", "nextindex": [1]},
        {"index": 1, "type": "Dialogue", "parameter1": "0", "nextindex": [2]},
        {"index": 0, "type": "StartNode", "parameter1": "B", "nextindex": [1]},
        {"index": 2, "type": "EndNode"},
        {"index": 3, "type": "StartNode", "parameter1": "C"},
        {"index": 0, "type": "StartNode", "parameter1": "D", "nextindex": [1]},
        {"index": 1, "type": "Dialogue", "parameter1": "2"}
    ])");
    // The Title row has index 0 as well, so the index alone does not open a script. The Dialogue
    // row after the EndNode falls outside E.
    WriteSecond(R"([
        {"index": 0, "type": "Title"},
        {"index": 0, "type": "StartNode", "parameter1": "E", "nextindex": [1]},
        {"index": 1, "type": "EndNode", "parameter1": "T1"},
        {"index": 2, "type": "Dialogue", "parameter1": "1"}
    ])");
    ASSERT_TRUE(table.Init());

    EXPECT_EQ(table.ListID(), (std::vector<std::string>{"A", "B", "D", "E"}));
    // A script runs to its first closing row, over a nested opening row.
    EXPECT_EQ(ShapeOf("A"), (Shape{"StartNode:A", "Dialogue:0", "StartNode:B", "EndNode"}));
    // Rows inside a script may open one of their own.
    EXPECT_EQ(ShapeOf("B"), (Shape{"StartNode:B", "EndNode"}));
    // An opening row whose index is not 0 opens nothing.
    EXPECT_FALSE(table.Contain("C"));
    // Without a closing row a script runs to the end of its own asset only.
    EXPECT_EQ(ShapeOf("D"), (Shape{"StartNode:D", "Dialogue:2"}));
    EXPECT_EQ(ShapeOf("E"), (Shape{"StartNode:E", "EndNode:T1"}));

    const auto& a = *table.GetData("A");
    EXPECT_EQ(a[0].Index, 0);
    EXPECT_EQ(a[0].Parameter2, "3");
    EXPECT_EQ(a[0].Nextindex, (std::vector<int>{1}));
}

TEST_F(DialogueTableTest, KeyInBothAssetsIsADataError) {
    WriteFirst(R"([{"index": 0, "type": "StartNode", "parameter1": "A"}, {"index": 1, "type": "EndNode"}])");
    WriteSecond(R"([{"index": 0, "type": "StartNode", "parameter1": "A"}, {"index": 1, "type": "EndNode"}])");
    EXPECT_FALSE(table.Init());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DialogueTable: duplicate key \"A\""));
}

TEST_F(DialogueTableTest, SecondAssetIsRequiredButMayHaveNoRows) {
    // With the second asset absent Init fails, even though the first one holds a complete script.
    WriteFirst(R"([{"index": 0, "type": "StartNode", "parameter1": "A"}, {"index": 1, "type": "EndNode"}])");
    EXPECT_FALSE(table.Init());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GData/DialogueDataGroup2 is missing"));

    // The file exists but has no row array, which counts as an asset with no rows. Init runs again
    // on the same table, and A must not be taken for a duplicate of the earlier attempt.
    content.WriteFile("GData/DialogueDataGroup2.json",
                      R"({"SheetName": "S", "WorksheetName": "DialogueData"})");
    EXPECT_TRUE(table.Init());
    EXPECT_EQ(table.ListID(), (std::vector<std::string>{"A"}));
}

}  // namespace
