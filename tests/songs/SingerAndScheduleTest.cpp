/*
 * Checks how the advertised-song schedule text is parsed and looked up by day, and how singer data
 * answers for names and line breaks. Bad input must give an inactive schedule or empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "songs/AdsSongLib.h"
#include "songs/SingerData.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

// The result of FromParts is dereferenced unchecked, so pass real dates. Noon shows that a day
// matches as a whole, not just at midnight.
engine::DateTime Day(int year, int month, int day, int hour = 12) {
    return *engine::DateTime::FromParts(year, month, day, hour, 0, 0, 0, engine::DateTimeKind::Local);
}

TEST(AdsSongLibTest, AScheduleGivesTheListOfEachDayFromItsStart) {
    // Tabs part the start date from one comma list per day: 1 January has 1 and 2, 2 January has
    // 3.
    const AdsSongLib schedule("2024/1/1\t1,2\t3");
    ASSERT_TRUE(schedule.Active);
    EXPECT_EQ(schedule.GetAdsSong(Day(2024, 1, 1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(schedule.GetAdsSong(Day(2024, 1, 2)), (std::vector<int>{3}));
    EXPECT_TRUE(schedule.GetAdsSong(Day(2024, 1, 3)).empty());
    EXPECT_TRUE(schedule.GetAdsSong(Day(2023, 12, 31)).empty());
    EXPECT_TRUE(schedule.GetAdsSong(Day(2024, 1, 4)).empty());
}

TEST(AdsSongLibTest, AMalformedScheduleStaysInactive) {
    for (const char* text : {"", "2024/1/1", "2024-01-01\t1,2", "2024/1/1\t1,x", "2024/13/1\t1,2,3"}) {
        SCOPED_TRACE(text);
        const AdsSongLib schedule(text);
        EXPECT_FALSE(schedule.Active);
        EXPECT_TRUE(schedule.GetAdsSong(Day(2024, 1, 1)).empty());
    }
}

class SingerDataTest : public SongsFixture {};

TEST_F(SingerDataTest, TheSampleSingersAreReadWithTheirLinesAndOutOfRangeIndexesGiveNothing) {
    SingerData::ReloadDatas();
    EXPECT_GE(SingerData::SingerCount(), 1);
    EXPECT_EQ(SingerData::GetSingerName(-1), "");
    // Valid indexes end at the count minus one, so the count itself is already outside.
    EXPECT_EQ(SingerData::GetSingerName(SingerData::SingerCount()), "");
    EXPECT_EQ(SingerData::CheckLine("two|lines"), "two\nlines");
    EXPECT_EQ(SingerData::CheckLine(""), "");
}

}  // namespace
}  // namespace songs_test
