/*
 * Pins the star estimate of charts: first from bare rows, then from a BRIMTrackData, and last as
 * the difficulty values a SongData shows when its sheet row holds zeros. The row builders take a
 * time and a note type, and their output feeds all three tests, so a change to a builder moves the
 * expected numbers everywhere. An empty chart is expected at -1, and a degenerate one at a finite
 * 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "rhythm/BRIMTrackData.h"
#include "rhythm/FreeWordData_Edit.h"
#include "songs/SongData.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

FreeWordData_Edit Note(float time, int type = 1) {
    FreeWordData_Edit row;
    row.time = time;
    row.Type = type;
    return row;
}

// One note of a type each second from `first` to `last`.
std::vector<FreeWordData_Edit> EverySecond(int first, int last, int type = 1) {
    std::vector<FreeWordData_Edit> rows;
    for (int t = first; t <= last; ++t)
        rows.push_back(Note(static_cast<float>(t), type));
    return rows;
}

// Lays 60 arrow rows of type 3 over the 100 plain notes, six a second from 40 s to just short of
// 50 s. For i = 6 the time is 40 + 10 * 6 / 60 = 41.
std::vector<FreeWordData_Edit> WithArrowBurst() {
    std::vector<FreeWordData_Edit> rows = EverySecond(1, 100);
    for (int i = 0; i < 60; ++i)
        rows.push_back(Note(40.0f + 10.0f * static_cast<float>(i) / 60.0f, 3));
    // The burst was appended behind the note at 100 s, so the rows must be put back in time order.
    // Stable, so the plain note at 40 s stays ahead of the arrow at 40 s.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return rows;
}

struct Case {
    const char* name;
    std::vector<FreeWordData_Edit> rows;
    // Expected result, met to within 0.0001. -1 belongs to a chart without rows, while rows that
    // give nothing to rate come out as 0.
    float estimate;
};

TEST(CalStarTest, TheEstimateOfFixtureCharts) {
    std::vector<FreeWordData_Edit> longSong = EverySecond(1, 240);
    const std::vector<Case> cases = {
        {"no rows", {}, -1.0f},
        {"a normal note each second", EverySecond(1, 100), 1.0f},
        {"an arrow burst", WithArrowBurst(), 3.8f},
        {"full length bonus at 240 seconds", longSong, 2.0f},
        {"show notes only", EverySecond(1, 100, 11), 0.0f},
        {"drag notes count half", EverySecond(1, 100, 0), 0.5f},
        {"double notes", EverySecond(1, 100, 2), 0.85f},
        // Degenerate charts: no NaN, no division by zero.
        {"every row at time zero", {Note(0), Note(0), Note(0)}, 0.0f},
        {"last row at four seconds", {Note(1), Note(2), Note(3), Note(4)}, 0.0f},
        {"a single row", {Note(3)}, 0.0f},
        {"negative time", {Note(-5), Note(-1)}, 0.0f},
        {"no number", {Note(1), Note(std::nanf(""))}, 0.0f},
        {"endless", {Note(1), Note(INFINITY)}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float estimate = SongData::CalStar(c.rows);
        EXPECT_TRUE(std::isfinite(estimate));
        EXPECT_NEAR(estimate, c.estimate, 1e-4f);
    }
}

TEST(CalStarTest, TheChartFormTakesTheWordRowsThenTheFallRows) {
    BRIMTrackData chart;
    chart.NoteDatas = EverySecond(1, 50);
    // The same notes as the 100-second chart above, cut after 50 s, so joining the two lists must
    // give the same 1.0.
    chart.FallNoteDatas = EverySecond(51, 100);
    EXPECT_NEAR(SongData::CalStar(chart), 1.0f, 1e-4f);
    // Fall rows first in time: the last row is still the last fall row.
    BRIMTrackData reversed;
    reversed.NoteDatas = EverySecond(51, 100);
    reversed.FallNoteDatas = EverySecond(1, 50);
    EXPECT_TRUE(std::isfinite(SongData::CalStar(reversed)));
}

class CatalogueEstimateTest : public SongsFixture {};

TEST_F(CatalogueEstimateTest, ASheetValueOfZeroIsTwiceTheEstimateAndDegenerateChartsExistAtZero) {
    BRIMTrackData plain;
    plain.NoteDatas = EverySecond(1, 100);
    BRIMTrackData burst;
    burst.NoteDatas = WithArrowBurst();
    BRIMTrackData atStart;
    atStart.NoteDatas = {Note(0), Note(0)};
    BRIMTrackData tooShort;
    tooShort.NoteDatas = {Note(1), Note(2)};
    // DifficultyValue counts these slots from 0 and isChartOpen from 1, so atStart is value 2 and
    // chart 3. The null slot is value 4 and chart 5: it reads -1 and stays closed, unlike the
    // unratable charts, which are open at 0.
    const std::array<const BRIMTrackData*, 5> charts{&plain, &burst, &atStart, &tooShort, nullptr};
    SongData song(std::make_shared<const SongSheet>(Row(1, {0, 0, 0, 0, 0})), charts);
    EXPECT_EQ(song.DifficultyValue(0), 2.0f);
    EXPECT_FALSE(song.DifficultyPlus[0]);
    // 2 x 3.8 = 7.6: level 7, and 0.6 is below the plus mark.
    EXPECT_EQ(song.DifficultyValue(1), 7.0f);
    EXPECT_FALSE(song.DifficultyPlus[1]);
    EXPECT_EQ(song.DifficultyValue(2), 0.0f);
    EXPECT_TRUE(song.isChartOpen(3));
    EXPECT_EQ(song.DifficultyValue(3), 0.0f);
    EXPECT_FALSE(song.DifficultyPlus[3]);
    EXPECT_EQ(song.DifficultyValue(4), -1.0f);
    EXPECT_FALSE(song.isChartOpen(5));
}

}  // namespace
}  // namespace songs_test
