/*
 * Checks the way from chart text to BRIMTrackData and back. ChartReader::Read separates two kinds
 * of trouble: text that is no chart gives ok false with an error, while a single bad member or row
 * is noted in problems and the rest is still read. BRIMTrack adds the path rules and the loaders
 * around it, which log what went wrong and return nothing. The file tests write into the fixture's
 * folder first, and ChartWriter closes the circle by writing a chart that must read back the same.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RhythmFixture.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/ChartReader.h"
#include "rhythm/ChartWriter.h"

namespace rhythm_test {
namespace {

class ChartReaderTest : public RhythmFixture {};

TEST_F(ChartReaderTest, ReadsEveryMemberOfAChart) {
    const auto result = ChartReader::Read(R"({
        "TrackTypeSetting": [1, 9, 12], "SongName": "Song", "Compose": "Me", "Length": 30.5, "BPM": 120,
        "beatMax": 4, "GridOffset": 0.25, "SaveMode": 2, "Unknown": {"a": [1]},
        "NoteDatas": [{"time": 1.5, "Pos": {"x": 10, "y": 0, "z": -20}, "trackPos": -100, "Type": 3,
                       "NoteValue": 90, "SPValue": {"x": 1, "y": 2, "z": 3}, "word": "愛", "isEndTip": true,
                       "TipStartMode": 4}],
        "FallNoteDatas": [{"time": 2, "trackPos": -80}],
        "CameraDatas": [{"time": 3, "trackPos": -60, "Type": 4}]
    })");
    ASSERT_TRUE(result.ok) << result.error;
    // The member "Unknown" is skipped without being reported, so a chart with extra members still
    // counts as free of problems.
    EXPECT_TRUE(result.problems.empty());
    const BRIMTrackData& track = result.track;
    EXPECT_EQ(track.TrackTypeSetting,
              (std::vector<TrackType>{TrackType::MainTrack, TrackType::Fall, TrackType::Camera}));
    EXPECT_EQ(track.SongName, "Song");
    EXPECT_EQ(track.Compose, "Me");
    EXPECT_FLOAT_EQ(track.Length, 30.5f);
    EXPECT_FLOAT_EQ(track.BPM, 120.0f);
    EXPECT_EQ(track.beatMax, 4);
    EXPECT_FLOAT_EQ(track.GridOffset, 0.25f);
    EXPECT_EQ(track.SaveMode, 2);
    ASSERT_EQ(track.NoteDatas.size(), 1u);
    const FreeWordData_Edit& row = track.NoteDatas[0];
    EXPECT_FLOAT_EQ(row.time, 1.5f);
    EXPECT_EQ(row.Pos, (engine::Vector3{10, 0, -20}));
    EXPECT_EQ(row.trackPos, -100);
    EXPECT_EQ(row.Type, 3);
    EXPECT_FLOAT_EQ(row.NoteValue, 90.0f);
    EXPECT_EQ(row.SPValue, (Vector3Int{1, 2, 3}));
    EXPECT_EQ(row.word, "愛");
    EXPECT_TRUE(row.isEndTip);
    EXPECT_EQ(row.TipStartMode, 4);
    ASSERT_EQ(track.FallNoteDatas.size(), 1u);
    // Absent members take the defaults.
    EXPECT_EQ(track.FallNoteDatas[0].Type, 1);
    EXPECT_EQ(track.FallNoteDatas[0].word, "");
    EXPECT_EQ(track.CameraDatas.size(), 1u);
    EXPECT_TRUE(track.BgNoteDatas.empty());
}

TEST_F(ChartReaderTest, MembersThatDoNotFitKeepTheirDefaultsAndElementsThatAreNoRowsAreLeftOut) {
    const auto result = ChartReader::Read(R"({
        "BPM": "fast", "BgNoteDatas": {"not": "a list"},
        "NoteDatas": [{"time": "soon", "trackPos": -100, "Type": 2}, 7, null, [1, 2], {"time": 4}]
    })");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.track.BPM, 0.0f);
    EXPECT_TRUE(result.track.BgNoteDatas.empty());
    // Of the five elements only the two objects become rows, and they close up: the fifth element
    // is NoteDatas[1] in the result.
    ASSERT_EQ(result.track.NoteDatas.size(), 2u);
    EXPECT_EQ(result.track.NoteDatas[0].time, 0.0f);
    EXPECT_EQ(result.track.NoteDatas[0].Type, 2);
    EXPECT_FLOAT_EQ(result.track.NoteDatas[1].time, 4.0f);
    // One each for BPM, BgNoteDatas and the time "soon", and one for each of the elements 7, null
    // and [1, 2].
    EXPECT_EQ(result.problems.size(), 6u);
}

TEST_F(ChartReaderTest, NumbersBeyondTheRangeOfAFloatKeepTheirDefaults) {
    const auto result = ChartReader::Read(
        R"({"BPM": 1e300, "NoteDatas": [{"time": 1e39, "NoteValue": -1e300, "Pos": {"x": 3e38}}]})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.track.BPM, 0.0f);
    ASSERT_EQ(result.track.NoteDatas.size(), 1u);
    EXPECT_EQ(result.track.NoteDatas[0].time, 0.0f);
    EXPECT_EQ(result.track.NoteDatas[0].NoteValue, 0.0f);
    EXPECT_FLOAT_EQ(result.track.NoteDatas[0].Pos.x, 3e38f);
    EXPECT_EQ(result.problems.size(), 3u);
    // BPM is reported first and the time second. The text has to name list, index and member, so
    // that the place can be found in a long chart.
    EXPECT_NE(result.problems[1].find("NoteDatas[0].time"), std::string::npos) << result.problems[1];
}

TEST_F(ChartReaderTest, TextsThatAreNoChartAreRefused) {
    // Used twice below: as real nesting it is refused, inside a quoted string it is plain text, so
    // the depth check must not simply count brackets.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const std::string tooMany = [] {
        std::string text = R"({"NoteDatas": [)";
        // The loop runs to MaxRows inclusive and so writes one row too many.
        for (size_t i = 0; i <= ChartReader::MaxRows; ++i)
            text += i == 0 ? "{}" : ",{}";
        return text + "]}";
    }();
    const struct {
        const char* name;
        std::string text;
        bool ok;
    } cases[] = {
        {"empty", "", false},
        {"blank", "  \n", false},
        {"null", "null", false},
        {"a list", "[]", false},
        {"a number", "42", false},
        {"cut short", R"({"NoteDatas": [{"time": 1})", false},
        {"not JSON", "BRIMTrack", false},
        {"nested too deep", "{\"SongName\": " + deep + "}", false},
        {"brackets inside a string", "{\"SongName\": \"" + deep + "\"}", true},
        {"too long", std::string(ChartReader::MaxTextBytes + 1, ' '), false},
        {"an empty chart", "{}", true},
    };
    for (const auto& c : cases) {
        const auto result = ChartReader::Read(c.text);
        EXPECT_EQ(result.ok, c.ok) << c.name << ": " << result.error;
        if (!c.ok)
            EXPECT_FALSE(result.error.empty()) << c.name;
    }
    const auto rows = ChartReader::Read(tooMany);
    // Too many rows do not refuse the chart; the list is cut at MaxRows.
    ASSERT_TRUE(rows.ok);
    EXPECT_EQ(rows.track.NoteDatas.size(), ChartReader::MaxRows);
}

TEST_F(ChartReaderTest, ChartPaths) {
    // The id is padded to two digits, so 7 becomes 07 while 100 stays as it is. A chapter or
    // difficulty of 0 leaves out its part of the name, a prefix goes into both the folder and the
    // file name, and the last argument adds .txt.
    EXPECT_EQ(BRIMTrack::getFilePath("", 7, 1, 3, false), "BRIMTrack/BRIMTrack07_Ch1_D3");
    EXPECT_EQ(BRIMTrack::getFilePath("", 12, 1, 5, true), "BRIMTrack/BRIMTrack12_Ch1_D5.txt");
    EXPECT_EQ(BRIMTrack::getFilePath("Edit", 3, 0, 0, true), "BRIMTrack_Edit/Edit_BRIMTrack03.txt");
    EXPECT_EQ(BRIMTrack::getFilePath("", 100, 2, 0, false), "BRIMTrack/BRIMTrack100_Ch2");
}

TEST_F(ChartReaderTest, AMissingOrUnreadableChartIsLoggedAndYieldsNothing) {
    const auto missing = BRIMTrack::LoadResources("", 98, 1, 1);
    EXPECT_FALSE(missing.track);
    EXPECT_EQ(missing.failure, BRIMTrack::LoadFailure::Missing);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "無資料"));

    EXPECT_FALSE(BRIMTrack::NoteTextToJSONTrack("{\"NoteDatas\": ["));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "檔案格式錯誤"));

    const auto folder = Folder();
    std::filesystem::create_directories(folder / "BRIMTrack");
    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the loader opens it.
    std::ofstream(folder / "BRIMTrack" / "BRIMTrack05_Ch1_D2.txt") << "not a chart";
    // The same format message was logged a moment ago; without clearing, the next check would pass
    // on the old entry.
    Log().Clear();
    EXPECT_FALSE(BRIMTrack::LoadStreamingJSONTracks(folder, "", 5, 1, 2));
    EXPECT_TRUE(Log().Contains("檔案格式錯誤"));
    // Difficulty 3 has no file, unlike 2, whose file exists but cannot be read as a chart. The two
    // cases log different messages.
    EXPECT_FALSE(BRIMTrack::LoadStreamingJSONTracks(folder, "", 5, 1, 3));
    EXPECT_TRUE(Log().Contains("無資料_Id5_chapter1_diff3"));
    EXPECT_FALSE(BRIMTrack::LoaddataPathJSONTracks(folder, "", 5, 1, 4));
    EXPECT_TRUE(Log().Contains("無資料:BRIMTrack/BRIMTrack05_Ch1_D4.txt"));
    std::ofstream(folder / "BRIMTrack" / "BRIMTrack05_Ch1_D1.txt") << R"({"BPM": 90})";
    const auto loaded = BRIMTrack::LoaddataPathJSONTracks(folder, "", 5, 1, 1);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->BPM, 90.0f);
}

TEST_F(ChartReaderTest, AWrittenChartFileReadsBackAsTheSameChart) {
    BRIMTrackData chart;
    chart.SongName = "Tide";
    chart.BPM = 96.0f;
    chart.TrackTypeSetting = {TrackType::MainTrack, TrackType::Fall};
    // The first row stays at its defaults and the second gets a time and a word outside ASCII, so
    // both kinds pass through the file.
    chart.NoteDatas.resize(2);
    chart.NoteDatas[1].time = 1.5f;
    chart.NoteDatas[1].word = "潮";
    const auto folder = Folder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "chart.txt";
    ASSERT_TRUE(ChartWriter::Write(file, chart));
    const auto text = engine::TextFile::ReadText(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, ChartWriter::Text(chart));
    const ChartReader::Result read = ChartReader::Read(*text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.problems.empty());
    // Writing the chart that was read and comparing the texts covers every member the writer puts
    // out, without comparing the structs one by one.
    EXPECT_EQ(ChartWriter::Text(read.track), *text);
    // No folder to write into: a failure that says why.
    const engine::FileWriteResult failed = ChartWriter::Write(folder / "none" / "chart.txt", chart);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.empty());
}

TEST_F(ChartReaderTest, LoadChartReportsEachFailureAndLeavesTheLoadedChart) {
    // The status tells the caller why nothing was loaded. NoteTotal stays at 100 and no track is
    // set, so the failed load has not touched the play state.
    EXPECT_EQ(MGSysteam::LoadChart(98, 1, 1), ChartLoadStatus::Missing);
    EXPECT_EQ(MGSysteam::NoteTotal, 100);
    EXPECT_FALSE(MGSysteam::Nowtrack());
}

}  // namespace
}  // namespace rhythm_test
