/*
 * Tests how the activity task table is filled and read. Init takes the cached copy if it decodes
 * and the resource rows otherwise; SyncTable takes a gzipped JSON object, keys the rows by member
 * name, and changes table and cache only when the whole copy decodes. The fixture writes its own
 * resource rows, R1 and R2, and registers a cache in memory, so the keys in the table tell which
 * source filled it. Later tests cover dates, unlimited tasks, reset and the check that decides
 * whether a row is usable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tasks/ActivityTaskTable.h"
#include "data/tables/tasks/MemoryActivityTaskTableCache.h"
#include "engine/base/Log.h"
#include "engine/text/Gzip.h"
#include "tests/data/tables/TableTestContent.h"
#include "tests/data/tables/TableTestNames.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

std::vector<uint8_t> Zip(const std::string& text) {
    return engine::Gzip::CompressText(text);
}

// Midnight UTC on that day. The result is dereferenced unchecked, so the date has to exist in the
// calendar.
DateTime Utc(int year, int month, int day) {
    return *DateTime::FromParts(year, month, day, 0, 0, 0, 0, DateTimeKind::Utc);
}

// What the table answers for the start of a task that is absent or whose date does not read.
const DateTime Earliest = DateTime::MinValue();

class ActivityTaskTableTest : public ::testing::Test {
protected:
    // The resource file and the cache both have to be in place before a test calls Init, which
    // looks at them.
    void SetUp() override {
        content.WriteGroup("ActivityTaskDataGroup", "ActivityTaskData",
                           R"([{"id": "R1", "date": "2026/1/2", "day": 3, "mapid": 0},
                               {"id": "R2", "date": "2026/2/1", "day": -1, "mapid": 0}])");
        table.SetCache(cache);
    }

    // Keys come in table order, so the comparisons below check the order of the rows as well.
    std::vector<std::string> Keys() const { return table.ListID(); }

    // Members are built in this order and destroyed in reverse, so the content, the log and the
    // cache outlive the table.
    TableTestContent content{CurrentTestName()};
    engine::LogCapture log;
    std::shared_ptr<MemoryActivityTaskTableCache> cache = std::make_shared<MemoryActivityTaskTableCache>();
    ActivityTaskTable table;
};

// S2 stands before S1 to show that document order is kept and not sorted. Its "id" differs from
// its key, and S1 spells its columns in mixed case and leaves several out.
const char* GoodCopy = R"({
  "S2": {"id": "row-id-ignored", "ver": 1.5, "date": "2026/12/20", "day": 30, "mapid": 0, "areaid": 2,
         "pointidlist": [110001, 100002], "songlist": [6, 4]},
  "S1": {"ID": "S1", "MapId": 3, "DATE": "2027/1/1", "Day": -1, "Limit": 3, "LimitID": 1}
})";

TEST_F(ActivityTaskTableTest, WithoutCacheInitLoadsResourceRowsByTheirId) {
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"R1", "R2"}));
    // Loading the resource rows must not write them to the cache.
    EXPECT_EQ(cache->SaveCount(), 0);
}

TEST_F(ActivityTaskTableTest, WithCacheInitNeverReadsTheResource) {
    cache->SetTempActivityTaskTable(Zip(GoodCopy));
    // With the resource gone, an attempt to read it could not pass unnoticed: R1 and R2 could not
    // load.
    content.Remove("GData/ActivityTaskDataGroup.json");
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"S2", "S1"}));
    EXPECT_FALSE(log.Contains("missing"));
}

TEST_F(ActivityTaskTableTest, SyncReplacesTableKeyedByMemberNameAndCachesCopy) {
    ASSERT_TRUE(table.Init());
    const auto bytes = Zip(GoodCopy);
    ASSERT_TRUE(table.SyncTable(bytes));

    EXPECT_EQ(Keys(), (std::vector<std::string>{"S2", "S1"}));
    EXPECT_FALSE(table.ContainsKey("R1"));
    EXPECT_FALSE(table.ContainsKey("row-id-ignored"));
    const ActivityTaskData* first = table.GetData("S2");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Ver, 1.5f);
    EXPECT_EQ(first->Pointidlist, (std::vector<int>{110001, 100002}));
    // Members match columns whatever their case.
    const ActivityTaskData* second = table.GetData("S1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Mapid, 3);
    EXPECT_EQ(second->Date, "2027/1/1");
    EXPECT_EQ(second->Limit, ActivityTaskTable::Limit_SongPack);
    EXPECT_EQ(second->Limitid, 1);
    // A column that the copy leaves out reads as zero.
    EXPECT_EQ(second->Coststamina, 0);

    // The cache gets the bytes as they were received, not a new encoding of the rows.
    EXPECT_EQ(cache->GetTempActivityTaskTable(), bytes);
    EXPECT_EQ(cache->SaveCount(), 1);
}

TEST_F(ActivityTaskTableTest, BadCopyKeepsPreviousTableAndCache) {
    const auto previous = Zip(GoodCopy);
    ASSERT_TRUE(table.SyncTable(previous));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The cases fail at successive stages: unpacking, parsing, the shape of the document, then the
    // type of a column. In "list element of wrong type" the row A is good and comes first, so a
    // table filled row by row would show A; the expected keys prove that one bad row rejects the
    // whole copy.
    const std::vector<Case> cases = {
        {"no bytes", {}},
        {"not gzip", {'{', '}'}},
        {"cut short", std::vector<uint8_t>(previous.begin(), previous.begin() + previous.size() / 2)},
        {"not JSON", Zip("{\"S\": {")},
        {"not an object", Zip("[{\"id\": \"S\"}]")},
        {"task not an object", Zip(R"({"S": 5})")},
        {"column of wrong type", Zip(R"({"S": {"day": "thirty"}})")},
        {"list of wrong type", Zip(R"({"S": {"songlist": "6,4"}})")},
        {"list element of wrong type", Zip(R"({"A": {"day": 1}, "S": {"songlist": [6, "x"]}})")},
        {"empty key", Zip(R"({"": {"day": 1}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of two error lines below belongs to this case
        // alone.
        log.Clear();
        EXPECT_FALSE(table.SyncTable(c.bytes));
        EXPECT_EQ(Keys(), (std::vector<std::string>{"S2", "S1"}));
        EXPECT_EQ(cache->GetTempActivityTaskTable(), previous);
        // Still 1 from the good sync at the start: a rejected copy is not saved.
        EXPECT_EQ(cache->SaveCount(), 1);
        const auto errors = log.Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], "ActivityTaskTable Sync Fail");
    }
}

TEST_F(ActivityTaskTableTest, UnreadableCacheFallsBackToResourceRows) {
    cache->SetTempActivityTaskTable({1, 2, 3});
    // Init succeeds although the cached copy is rejected with an error, because the resource rows
    // take its place. The unreadable bytes stay in the cache.
    ASSERT_TRUE(table.Init());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ActivityTaskTable Sync Fail"));
    EXPECT_EQ(cache->GetTempActivityTaskTable(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(ActivityTaskTableTest, EmptyObjectIsAGoodCopyWithoutTasks) {
    ASSERT_TRUE(table.Init());
    // No tasks is a valid answer, unlike no bytes: R1 and R2 are dropped and the sync succeeds.
    ASSERT_TRUE(table.SyncTable(Zip("{}")));
    EXPECT_EQ(table.Count(), 0u);
}

TEST_F(ActivityTaskTableTest, StartTimeReadsYearMonthDay) {
    struct Case {
        const char* date;
        DateTime expected;
    };
    // Exactly three numbers parted by slashes that form a real date are read. Leading zeros are
    // fine and 29 February passes in the leap year 2024, but trailing text, an empty part or 30
    // February gives the earliest time.
    const Case cases[] = {
        {"2023/5/7", Utc(2023, 5, 7)},
        {"2026/12/20", Utc(2026, 12, 20)},
        {"2024/02/29", Utc(2024, 2, 29)},
        {"2023-05-07", Earliest},
        {"2023/5", Earliest},
        {"2023/5/7/1", Earliest},
        {"a/b/c", Earliest},
        {"2023/13/1", Earliest},
        {"2023/2/30", Earliest},
        {"", Earliest},
        {"2023/5/7x", Earliest},
        {"2023//7", Earliest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const std::string copy = std::string(R"({"T": {"date": ")") + c.date + R"(", "day": 2}})";
        // A date that does not read is no reason to reject the copy, so every case syncs.
        ASSERT_TRUE(table.SyncTable(Zip(copy)));
        EXPECT_EQ(table.StartTime_UTC("T"), c.expected);
        // The end is the start plus the day count, so 2023/5/7 with 2 days ends on 2023/5/9. An
        // unreadable start is counted from the earliest time in the same way.
        EXPECT_EQ(table.EndTime_UTC("T"), c.expected.AddDays(2));
    }
}

TEST_F(ActivityTaskTableTest, UnlimitedTaskEndsADayBeforeItStarts) {
    ASSERT_TRUE(table.SyncTable(Zip(R"({"U": {"date": "2026/2/1", "day": -1},
                                         "B": {"date": "bad", "day": -1},
                                         "L": {"date": "2026/2/1", "day": 0}})")));
    EXPECT_TRUE(table.IsUnlimitDay("U"));
    // The -1 is added like any day count, which takes 1 February back to 31 January. A caller
    // therefore has to ask IsUnlimitDay before it trusts the end time.
    EXPECT_EQ(table.EndTime_UTC("U"), Utc(2026, 1, 31));
    // An unreadable start cannot end before the earliest time.
    EXPECT_TRUE(table.IsUnlimitDay("B"));
    EXPECT_EQ(table.EndTime_UTC("B"), Earliest);
    // Zero days is a limit, ending at the start itself; only -1 is shown here as unlimited.
    EXPECT_FALSE(table.IsUnlimitDay("L"));
    EXPECT_FALSE(table.IsUnlimitDay("absent"));
    EXPECT_EQ(table.StartTime_UTC("absent"), Earliest);
    EXPECT_EQ(table.EndTime_UTC("absent"), Earliest);
}

TEST_F(ActivityTaskTableTest, ResetEmptiesAndForgetsTheRegisteredCache) {
    ASSERT_TRUE(table.SyncTable(Zip(GoodCopy)));
    table.Reset();
    EXPECT_EQ(table.Count(), 0u);
    // Cache() returns a reference even after Reset, so the addresses are compared: the table now
    // uses another cache, and that one is empty.
    EXPECT_NE(&table.Cache(), cache.get());
    EXPECT_TRUE(table.Cache().GetTempActivityTaskTable().empty());
}

}  // namespace

// A server copy is outside input: a row whose parallel lists do not match its points, or whose date does
// not read, stays in the table but is not usable (its task stays hidden), with a log line each.
TEST_F(ActivityTaskTableTest, RowsWithUnequalListsOrABadDateAreUnusableAndLogged) {
    // Each bad row breaks one rule and is otherwise well formed, except noPoints, which has no
    // lists at all. The reward lists are matched with each other and not with the points: "good"
    // has two points and one reward. A day of -2 is refused although -1 is a valid mark.
    const char* copy = R"({
  "good": {"date": "2026/12/20", "day": 30, "pointidlist": [1, 2], "songlist": [6, 4],
           "condmodelist": [1, 1], "rarelist": [1, 1], "conddifflist": [2, 2],
           "itemidlist": [100000], "itemcountlist": [5]},
  "shortSongs": {"date": "2026/12/20", "day": 30, "pointidlist": [1, 2], "songlist": [6],
                 "condmodelist": [1, 1], "rarelist": [1, 1], "conddifflist": [2, 2]},
  "rewardsApart": {"date": "2026/12/20", "day": 30, "pointidlist": [1], "songlist": [6],
                   "condmodelist": [1], "rarelist": [1], "conddifflist": [2],
                   "itemidlist": [100000, 4], "itemcountlist": [5]},
  "badDate": {"date": "20 December", "day": 30, "pointidlist": [1], "songlist": [6],
              "condmodelist": [1], "rarelist": [1], "conddifflist": [2]},
  "noPoints": {"date": "2026/12/20", "day": 30},
  "badDay": {"date": "2026/12/20", "day": -2, "pointidlist": [1], "songlist": [6],
             "condmodelist": [1], "rarelist": [1], "conddifflist": [2]}
})";
    // Rows that are wrong in content do not fail the sync, unlike the wrongly typed columns tested
    // earlier.
    ASSERT_TRUE(table.SyncTable(Zip(copy)));
    EXPECT_TRUE(table.IsUsable("good"));
    EXPECT_FALSE(table.IsUsable("absent"));
    for (const char* key : {"shortSongs", "rewardsApart", "badDate", "noPoints", "badDay"}) {
        EXPECT_TRUE(table.ContainsKey(key)) << key;
        EXPECT_FALSE(table.IsUsable(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("task \"") + key + "\" stays hidden")) << key;
    }
    // The message gives both sizes, here one song for the two points of shortSongs.
    EXPECT_TRUE(log.Contains("songlist holds 1 entries for 2 points"));
    EXPECT_TRUE(log.Contains("date \"20 December\" is not year/month/day"));

    // The next sync checks again: a mended row becomes usable.
    ASSERT_TRUE(table.SyncTable(Zip(R"({"shortSongs": {"date": "2026/12/20", "day": 30,
        "pointidlist": [1, 2], "songlist": [6, 4], "condmodelist": [1, 1], "rarelist": [1, 1],
        "conddifflist": [2, 2]}})")));
    // Usability follows the latest copy, so the earlier refusal of the same key is not remembered.
    EXPECT_TRUE(table.IsUsable("shortSongs"));
}
