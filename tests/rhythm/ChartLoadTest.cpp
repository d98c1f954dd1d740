/*
 * Checks what happens to a chart between InputTrackData and play: its row lists are merged and
 * sorted, lyrics replace words, judged notes and hold ticks are counted, and a chart without such
 * notes is refused. Most tests build a BRIMTrackData from the Row and Chart helpers, load it and
 * read the static state of MGSysteam, which a refused chart must leave as it was. Hold ticks, the
 * sort order and the statistics are also tested by direct calls, with values worked out by hand or
 * taken from a slower reference sort.
 */
#include <gtest/gtest.h>

#include <random>
#include <span>

#include "RhythmFixture.h"
#include "core/localization/LocalizationManager.h"
#include "rhythm/ExchangeSort.h"
#include "rhythm/HoldTicks.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/SongLyricsLib.h"

namespace rhythm_test {
namespace {

using TT = TrackType;

// Builds a row with the members these tests vary; the others keep their defaults. NoteValue
// depends on the row: the length in seconds for a hold (Type 4), the tempo factor for a BPM row.
FreeWordData_Edit Row(float time, int trackPos, int type = 1, float value = 0.0f, std::string word = "") {
    FreeWordData_Edit row;
    row.time = time;
    row.trackPos = trackPos;
    row.Type = type;
    row.NoteValue = value;
    row.word = std::move(word);
    return row;
}

// Lanes: -100 NoTip, -80 MainTrack, -60 Track, -40 FreeTrack, -20 BigWord, 0 BgWord, 20 BgWordB,
// 40 Fall, 60 CheckLine, 80 Camera, 100 BPM, 120 Speed.
BRIMTrackData Chart() {
    // A lane's position is -100 + 20 * index into TrackTypeSetting, so index 3, FreeTrack, lies at
    // -40. Reordering this list changes what the positions used throughout the tests mean.
    BRIMTrackData track;
    track.TrackTypeSetting = {TT::NoTip,     TT::MainTrack, TT::Track,   TT::FreeTrack,
                              TT::BigWord,   TT::BgWord,    TT::BgWordB, TT::Fall,
                              TT::CheckLine, TT::Camera,    TT::BPM,     TT::Speed};
    track.BPM = 120.0f;
    return track;
}

class ChartLoadTest : public RhythmFixture {};

TEST_F(ChartLoadTest, PlayRowsAreGatheredInListOrderAndSortedByTimeThenLane) {
    BRIMTrackData track = Chart();
    track.NoteDatas = {Row(2.0f, -40), Row(1.0f, -40), Row(1.0f, -80)};
    track.FallNoteDatas = {Row(0.5f, 40)};
    track.CameraDatas = {Row(1.0f, 80)};
    track.BgNoteDatas = {Row(3.0f, 0)};
    track.CheckLineDatas = {Row(0.0f, 60)};
    track.NoUseNoteDatas = {Row(0.2f, -100)};
    track.SpeedNoteDatas = {Row(9.0f, 120, 4, 2.0f), Row(4.0f, 120, 4, 0.5f)};
    track.BPMNoteDatas = {Row(8.0f, 100, 1, 2.0f), Row(6.0f, 100, 1, 1.0f)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, track));
    std::vector<std::pair<float, int>> rows;
    for (const auto& row : MGSysteam::GameNoteDatas)
        rows.emplace_back(row.time, row.trackPos);
    // The row at 0.2 from NoUseNoteDatas is absent, and so are the speed and BPM rows, which are
    // kept in lists of their own. The three rows at 1.0 follow their lanes: -80, -40, 80.
    EXPECT_EQ(rows,
              (std::vector<std::pair<float, int>>{
                  {0.0f, 60}, {0.5f, 40}, {1.0f, -80}, {1.0f, -40}, {1.0f, 80}, {2.0f, -40}, {3.0f, 0}}));
    EXPECT_EQ(MGSysteam::SpeedNoteDatas->front().time, 4.0f);
    EXPECT_EQ(MGSysteam::BPMNoteDatas->front().time, 6.0f);
    EXPECT_EQ(MGSysteam::BPM, 120.0f);
    ASSERT_TRUE(MGSysteam::Nowtrack());
    // The chart kept as Nowtrack still has its separate lists: three rows here, not the seven
    // merged ones.
    EXPECT_EQ(MGSysteam::Nowtrack()->NoteDatas.size(), 3u);
}

TEST_F(ChartLoadTest, NoteTotalCountsJudgedLanesAndHoldTicks) {
    BRIMTrackData track = Chart();
    track.NoteDatas = {
        Row(1.0f, -100),                 // NoTip
        Row(1.5f, -80, 2),               // MainTrack, EX
        Row(2.0f, -60, 3, 90),           // Track, arrow
        Row(2.5f, -40, 11, 2),           // FreeTrack, show note: counts 1
        Row(10.0f, -100, 4, 1.0f),       // hold: 3 ticks at 120
        Row(3.0f, -20, 4, 2.0f, "big"),  // BigWord: nothing
        Row(3.5f, 60),
        Row(4.0f, 80, 1),  // check line and camera: nothing
    };
    track.BgNoteDatas = {Row(4.0f, 0, 1, 0, "a"), Row(4.5f, 20, 11)};  // background: nothing
    track.FallNoteDatas = {Row(5.0f, 40), Row(6.0f, 40, 4, 1.0f)};     // Fall: 1 + 3
    ASSERT_TRUE(MGSysteam::InputTrackData(1, track));
    // Four single notes, 3 ticks for the hold at 10 s, one falling note and 3 ticks for the
    // falling hold make 11. The lane decides, not the list: the CheckLine and Camera rows stand in
    // NoteDatas and still count nothing.
    EXPECT_EQ(MGSysteam::NoteTotal, 4 + 3 + 1 + 3);
    EXPECT_EQ(MGSysteam::musicScore->NoteTotal(), MGSysteam::NoteTotal);
    EXPECT_TRUE(Log().Contains("NoteTotal:11"));
    EXPECT_TRUE(Log().Contains("bpm120"));
}

TEST_F(ChartLoadTest, RowsPastTheLastLaneAreLoggedAndLeftOut) {
    BRIMTrackData track = Chart();
    // 140 gives index (140 + 100) / 20 = 12, one past the last of the 12 lanes (0 to 11), so it is
    // the smallest position on the grid that must be dropped.
    track.NoteDatas = {Row(1.0f, -100), Row(2.0f, 140), Row(3.0f, 5000), Row(4.0f, -60)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, track));
    EXPECT_EQ(MGSysteam::GameNoteDatas->size(), 2u);
    EXPECT_EQ(MGSysteam::NoteTotal, 2);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "2 chart rows lie past the last of 12 lanes"));
}

TEST_F(ChartLoadTest, AChartWithoutJudgeableNoteIsRefusedAndTheLoadedOneStays) {
    BRIMTrackData good = Chart();
    good.NoteDatas = {Row(1.0f, -100)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, good));
    // Leaves a mark in the score, so the end of the test can tell that a refused chart did not
    // reset the counts either.
    MGSysteam::AddCount(HitGrade::Great);

    BRIMTrackData empty = Chart();
    EXPECT_FALSE(MGSysteam::InputTrackData(2, empty));
    BRIMTrackData staging = Chart();
    staging.NoteDatas = {Row(1.0f, -20, 4, 2, "big")};
    staging.BgNoteDatas = {Row(1.0f, 0, 1, 0, "w")};
    EXPECT_FALSE(MGSysteam::InputTrackData(2, staging));
    // With no lane layout even a plain note at -100 has no lane to be judged in.
    BRIMTrackData noLanes;
    noLanes.NoteDatas = {Row(1.0f, -100)};
    EXPECT_FALSE(MGSysteam::InputTrackData(2, noLanes));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "has no judgeable note"));

    EXPECT_EQ(MGSysteam::NoteTotal, 1);
    EXPECT_EQ(MGSysteam::GameNoteDatas->size(), 1u);
    EXPECT_EQ(MGSysteam::Great(), 1);
    // The last refused chart had no lanes at all, so 12 shows that the layout is replaced only
    // once a chart is accepted.
    EXPECT_EQ(MGTrackSetting::TrackTypeSetting().size(), 12u);
}

TEST_F(ChartLoadTest, EachChartBringsItsOwnLaneLayout) {
    BRIMTrackData first = Chart();
    first.NoteDatas = {Row(1.0f, -100)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, first));
    // Another layout: -100 is a falling lane now, -80 a camera lane.
    BRIMTrackData second;
    second.TrackTypeSetting = {TT::Fall, TT::Camera};
    second.BPM = 100.0f;
    second.FallNoteDatas = {Row(1.0f, -100), Row(2.0f, -100)};
    second.CameraDatas = {Row(1.0f, -80)};
    ASSERT_TRUE(MGSysteam::InputTrackData(2, second));
    EXPECT_EQ(MGTrackSetting::GetTrackType(-100.0f), TT::Fall);
    EXPECT_EQ(MGTrackSetting::GetTrackType(-80.0f), TT::Camera);
    // Only the two falling rows count. Under the first layout -80 was MainTrack, and the camera
    // row there would have made it 3.
    EXPECT_EQ(MGSysteam::NoteTotal, 2);
}

TEST_F(ChartLoadTest, RetryAndResetKeepTheLoadedLists) {
    BRIMTrackData track = Chart();
    track.NoteDatas = {Row(1.0f, -100), Row(2.0f, -100)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, track));
    MGSysteam::Retry();
    MGSysteam::Reset();
    EXPECT_EQ(MGSysteam::GameNoteDatas->size(), 2u);
    EXPECT_TRUE(MGSysteam::Nowtrack());
}

// ---- lyric substitution ----

class LyricSubstitutionTest : public ChartLoadTest {
protected:
    void SetUp() override {
        ChartLoadTest::SetUp();
        // The lambda captures nothing, so it depends on no object of this test. Track id 3 leads
        // to the two paths ending in 03 and 03B; any other path yields no text.
        SongLyricsLib::SetTextSource([](std::string_view path) -> std::optional<std::string> {
            if (path == "SongLyrics/CN/SongLyrics03")
                return "x[]y z";
            if (path == "SongLyrics/CN/SongLyrics03B")
                return "p，q";
            return std::nullopt;
        });
    }
    static BRIMTrackData WordChart() {
        BRIMTrackData track = Chart();
        // In play order the words are a, "", b, c, d, big, e, f, g. c and d share the time 3.5,
        // and lane 0 comes before lane 20.
        track.NoteDatas = {Row(1.0f, -100, 1, 0, "a"), Row(2.0f, -80, 1, 0, ""), Row(3.0f, -60, 1, 0, "b"),
                           Row(4.0f, -20, 4, 1, "big")};
        track.BgNoteDatas = {Row(3.5f, 0, 1, 0, "c"), Row(3.5f, 20, 1, 0, "d"), Row(5.0f, 20, 1, 0, "e"),
                             Row(6.0f, 20, 1, 0, "f"), Row(7.0f, 0, 1, 0, "g")};
        return track;
    }
    static std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const auto& row : MGSysteam::GameNoteDatas)
            words.push_back(row.word);
        return words;
    }
};

TEST_F(LyricSubstitutionTest, SimplifiedChineseTakesTheTokensInOrder) {
    LocalizationManager::LanguageSet(SystemLanguage::ChineseSimplified);
    ASSERT_TRUE(MGSysteam::InputTrackData(3, WordChart()));
    // A: x, "", y, z  (the empty token is skipped, the empty word takes none, the big word keeps its
    // text, background words of the first layer draw from A too); B: p, "，", q.
    EXPECT_EQ(Words(), (std::vector<std::string>{"x", "", "y", "z", "p", "big", "，", "q", "g"}));
}

TEST_F(LyricSubstitutionTest, OtherLanguagesKeepTheChartsWords) {
    // The text source is still in place here; it is the language alone that leaves the words
    // untouched.
    LocalizationManager::LanguageSet(SystemLanguage::ChineseTraditional);
    ASSERT_TRUE(MGSysteam::InputTrackData(3, WordChart()));
    EXPECT_EQ(Words(), (std::vector<std::string>{"a", "", "b", "c", "d", "big", "e", "f", "g"}));
}

// ---- hold ticks ----

TEST_F(ChartLoadTest, HoldTicksEveryHalfBeatStoppingBeforeTheEnd) {
    struct Case {
        const char* name;
        float bpm, start, length;
        std::vector<FreeWordData_Edit> tempo;
        std::vector<float> offsets;
    };
    // A tick falls every 30 / bpm seconds: 0.25 at 120, 0.5 at 60. The lists fit a margin of 0.3 s
    // before the end: for 1 s at 120 the limit is 0.7, so 0.5 is the last tick and 0.75 is
    // dropped. The tick at the start is given even for length 0 or a tempo that is not positive.
    // In the case with a tempo row inside, the row at 5 s doubles the tempo, but the tick at
    // exactly 5 s (offset 1.0) still steps by 0.5; steps of 0.25 begin at 1.5.
    const Case cases[] = {
        {"1 s at 120", 120, 10, 1, {}, {0, 0.25f, 0.5f}},
        {"2 s at 60 (margin 0.3)", 60, 0, 2, {}, {0, 0.5f, 1.0f, 1.5f}},
        {"length 0", 120, 3, 0, {}, {0}},
        {"a tempo row inside",
         60,
         4,
         4,
         {Row(5.0f, 100, 1, 2.0f)},
         {0, 0.5f, 1.0f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f}},
        {"a tempo row before the start",
         60,
         4,
         2,
         {Row(1.0f, 100, 1, 2.0f)},
         {0, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}},
        {"no tempo", 0, 1, 5, {}, {0}},
        {"a negative tempo", -60, 1, 5, {}, {0}},
    };
    for (const auto& c : cases) {
        std::vector<float> offsets;
        HoldTicks::Offsets(c.start, c.length, c.bpm, std::span<const FreeWordData_Edit>(c.tempo), offsets);
        // Exact comparison of floats works because steps of 0.25 and 0.5 add up without rounding.
        EXPECT_EQ(offsets, c.offsets) << c.name;
        EXPECT_EQ(HoldTicks::Count(c.start, c.length, c.bpm, std::span<const FreeWordData_Edit>(c.tempo)),
                  static_cast<int>(c.offsets.size()))
            << c.name;
    }
}

TEST_F(ChartLoadTest, RunawayHoldsAreCut) {
    const std::vector<FreeWordData_Edit> none;
    // The length alone would ask for about 4e30 ticks, so the limit has to end the count.
    EXPECT_EQ(HoldTicks::Count(0.0f, 1e30f, 120.0f, std::span<const FreeWordData_Edit>(none)),
              HoldTicks::MaxTicks);
    // At 6000 the step is 0.005 s, while floats near 1e7 lie 1 apart. A time summed in float would
    // never advance, and only the limit ends such a loop.
    EXPECT_EQ(HoldTicks::Count(1e7f, 10.0f, 6000.0f, std::span<const FreeWordData_Edit>(none)),
              HoldTicks::MaxTicks);
}

TEST_F(ChartLoadTest, PlayStateHoldTicksUseTheLoadedTempoRows) {
    BRIMTrackData track = Chart();
    track.BPM = 60.0f;
    track.NoteDatas = {Row(4.0f, -100, 4, 4.0f)};
    track.BPMNoteDatas = {Row(5.0f, 100, 1, 2.0f)};
    ASSERT_TRUE(MGSysteam::InputTrackData(1, track));
    // The same hold as the case with a tempo row inside, now with tempo and rows taken from the
    // loaded chart. Count, total and list of times must agree on 12, since the total is what the
    // judged ticks add up to.
    EXPECT_EQ(MGSysteam::GetHoldNoteCount(4.0f, 4.0f), 12);
    EXPECT_EQ(MGSysteam::NoteTotal, 12);
    EXPECT_EQ(MGSysteam::GetHoldNoteTime(4.0f, 4.0f).size(), 12u);
}

// ---- exchange sort ----

TEST(ExchangeSortTest, EqualRowsEndInTheOrderTheExchangeGivesThem) {
    // Two rows equal in time and lane ahead of an earlier one: the exchange carries the first of them
    // past the second.
    const ExchangeSort::Key keys[] = {{2.0f, -40}, {2.0f, -40}, {1.0f, -40}};
    // Position 0 is compared with each later one and swapped when that one is smaller. Row 1 is
    // equal and stays; row 2 is smaller and trades places with row 0, giving 2, 1, 0. A stable
    // sort would give 2, 0, 1, so it cannot stand in for Order.
    EXPECT_EQ(ExchangeSort::Order(keys), (std::vector<size_t>{2, 1, 0}));
    // Equal rows nothing passes over keep their order.
    const ExchangeSort::Key kept[] = {{1.0f, -40}, {2.0f, -40}, {2.0f, -40}};
    EXPECT_EQ(ExchangeSort::Order(kept), (std::vector<size_t>{0, 1, 2}));
    // Same time: the smaller lane first.
    const ExchangeSort::Key lanes[] = {{5.0f, -40}, {5.0f, -80}};
    EXPECT_EQ(ExchangeSort::Order(lanes), (std::vector<size_t>{1, 0}));
}

TEST(ExchangeSortTest, TheFastOrderIsTheExchangeOrderForAnyChart) {
    // A fixed seed repeats the same charts from run to run, so a reported round can be looked at
    // again.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        // Even rounds draw from at most five different times over four lanes, which forces many
        // equal keys, where the two orders could differ. Odd rounds spread the times out, and a
        // count of 0 covers the empty chart.
        const int times = std::uniform_int_distribution<int>(1, round % 2 == 0 ? 4 : 200)(random);
        std::vector<ExchangeSort::Key> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back({static_cast<float>(std::uniform_int_distribution<int>(0, times)(random)) * 0.25f,
                            -100 + 20 * std::uniform_int_distribution<int>(0, 3)(random)});
        }
        ASSERT_EQ(ExchangeSort::Order(keys), ExchangeSort::OrderByExchange(keys)) << round;
    }
}

// ---- statistics ----

TEST_F(ChartLoadTest, TrackStatAndDensity) {
    // No lane layout is set: the statistics go by the Type of each row, not by its lane.
    BRIMTrackData track;
    track.BPM = 120.0f;
    track.NoteDatas = {Row(2.0f, 0, 0),       Row(3.0f, 0, 1), Row(4.0f, 0, 2),        Row(5.0f, 0, 3),
                       Row(6.0f, 0, 4, 1.0f), Row(7.0f, 0, 5), Row(12.0f, 0, 11, 1.0f)};
    track.FallNoteDatas = {Row(1.0f, 0, 1), Row(8.0f, 0, 0)};
    const auto stats = MGSysteam::TrackStat(track);
    EXPECT_EQ(stats[4], 2.0f);   // drag
    EXPECT_EQ(stats[5], 2.0f);   // normal
    EXPECT_EQ(stats[6], 1.0f);   // EX
    EXPECT_EQ(stats[7], 1.0f);   // arrow
    EXPECT_EQ(stats[8], 1.0f);   // holds
    EXPECT_EQ(stats[9], 3.0f);   // their ticks
    EXPECT_EQ(stats[10], 1.0f);  // big
    // Holds enter the total through their 3 ticks, not as notes of their own, and the show note is
    // left out: 10 in all.
    EXPECT_EQ(stats[0], 2.0f + 2.0f + 1.0f + 1.0f + 3.0f + 1.0f);
    // From the falling note at 1 to the show note at 12, so the span covers both lists.
    EXPECT_EQ(stats[1], 11.0f);  // the show note at 12 counts into the span
    // Drags weigh half. The weighted sum is 10, and 10 / 11 is about 0.909; doubled and rounded
    // that is 2, so stats[3] is 2.5.
    const float density = (1.0f + 0.5f * 2.0f + 2.0f + 1.0f + 2.0f * 1.0f + 3.0f * 1.0f) / 11.0f;
    EXPECT_FLOAT_EQ(stats[2], density);
    EXPECT_FLOAT_EQ(stats[3], std::nearbyint(2.0f * density) + 0.5f);
    EXPECT_EQ(MGSysteam::CalDiff(stats), stats[2]);
}

TEST_F(ChartLoadTest, TrackStatOfAnEmptyChartAndHalvesToEven) {
    const auto empty = MGSysteam::TrackStat(BRIMTrackData{});
    // With no rows the span is reported as -999, and the density is 0 rather than a quotient of
    // it.
    EXPECT_EQ(empty[1], -999.0f);
    EXPECT_EQ(empty[2], 0.0f);
    EXPECT_EQ(empty[3], 0.5f);
    // Density 1.25 doubles to 2.5, which rounds to 2.
    BRIMTrackData track;
    // Five notes over 4 s give 1.25. The row at 4 stands second, so the span cannot be taken from
    // the first and last row of the list.
    track.NoteDatas = {Row(0.0f, 0, 1), Row(4.0f, 0, 1), Row(1.0f, 0, 1), Row(2.0f, 0, 1), Row(3.0f, 0, 1)};
    const auto stats = MGSysteam::TrackStat(track);
    EXPECT_FLOAT_EQ(stats[2], 1.25f);
    // nearbyint takes 2.5 to the even 2 in the default rounding mode, and 0.5 is added. Rounding
    // halves up would give 3.5.
    EXPECT_EQ(stats[3], 2.5f);
}

}  // namespace
}  // namespace rhythm_test
