// The MIDI data file: converted in place on its first load (a temporary file renamed over it, so a
// failed write loses nothing), read on every later load into sections on their lanes, with the
// conversion callback.
#include <gtest/gtest.h>
#include <cerrno>

#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "rhythm/MGTrackSetting.h"
#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/chart/BasisTrack.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

using devtools_test::ReadFile;
using devtools_test::WriteFile;

const std::string kListing =
    "BPM 120|Division:480|Beat:4|Tide|Brim\n"
    "Track 1\n-\n"
    "1:1:0 | Tempo | - | Tempo=500000\n"
    "1:1:0 | On Note | 1 | Pitch:C 3\n"
    "3:1:0 | Tempo | - | Tempo=1000000\n"
    "4:1:0 | On Note | 1 | Pitch:D 3\n"
    "5:1:0 | End of track\n"
    "Track 2\n-\n"
    "2:1:0 | On Note | 1 | Pitch:E 3\n";

class MidiConversionTest : public devtools_test::ChartFolderFixture {
protected:
    void TearDown() override {
        engine::TextFile::SetFault(nullptr);
        devtools_test::ChartFolderFixture::TearDown();
    }
    std::filesystem::path File(int id = 1) { return MidiTrack::MidiDataFile(id); }
};

TEST_F(MidiConversionTest, TheFirstLoadConvertsInPlaceAndLaterLoadsReadTheConvertedText) {
    WriteFile(File(), kListing);
    std::vector<int> calls;
    auto callback = [&calls](int value) { calls.push_back(value); };
    std::optional<std::vector<MidiTrack>> first = MidiTrack::LoadMidiTracks(1, true, callback);
    ASSERT_TRUE(first);
    EXPECT_TRUE(Log().Contains(MidiTrack::ConvertedLog));
    EXPECT_FALSE(ReadFile(File()).starts_with("BPM"));
    EXPECT_EQ(calls, std::vector<int>{2});

    Log().Clear();
    std::optional<std::vector<MidiTrack>> again = MidiTrack::LoadMidiTracks(1, true, callback);
    ASSERT_TRUE(again);
    EXPECT_FALSE(Log().Contains(MidiTrack::ConvertedLog));
    // The tempo section carries the file's save mode: 0 after a real-time conversion.
    EXPECT_EQ(calls, (std::vector<int>{2, 0}));
    ASSERT_EQ(again->size(), 3u);
    EXPECT_TRUE((*again)[0].isBPMTrack);
    // Real times: D 3 at bar 4 lies 4 beats after the change to 60 at 4 s.
    EXPECT_FLOAT_EQ((*again)[1].MidiDatas[1].time, 8.0f);
}

TEST_F(MidiConversionTest, BeatTimeConversionsCallBackWithOneAndLaterWithTheTempoSectionsMode) {
    WriteFile(File(2), kListing);
    std::vector<int> calls;
    auto callback = [&calls](int value) { calls.push_back(value); };
    ASSERT_TRUE(MidiTrack::LoadMidiTracks(2, false, callback));
    ASSERT_TRUE(MidiTrack::LoadMidiTracks(2, false, callback));
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    // Without a tempo section the first section is a note track, which carries 0.
    WriteFile(File(3), "BPM 120|Division:480|Beat:4|Tide|Brim\nTrack\n-\n1:1:0 | On Note | 1 | Pitch:C 3\n");
    ASSERT_TRUE(MidiTrack::LoadMidiTracks(3, false, callback));
    ASSERT_TRUE(MidiTrack::LoadMidiTracks(3, false, callback));
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 0}));
    // No callback at all is fine.
    ASSERT_TRUE(MidiTrack::LoadMidiTracks(3, false, nullptr));
}

TEST_F(MidiConversionTest, NoteSectionsLieOnTheLaneOfTheirIndex) {
    const std::string withTempo = "120|480|4|S|C|1\n#BPM\n0|150|1|1|0\n#0\n1|C 3|1|1|0\n#1\n2|D 3|2|1|0\n";
    MidiTrack::Read read = MidiTrack::LoadMidiTracks(std::string_view(withTempo));
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read->size(), 3u);
    EXPECT_FLOAT_EQ((*read)[1].MidiDatas[0].Pos, -80.0f);
    EXPECT_FLOAT_EQ((*read)[2].MidiDatas[0].Pos, -60.0f);
    EXPECT_EQ((*read)[1].MidiDatas[0].SEID, std::vector<int>{39});
    EXPECT_EQ((*read)[2].MidiDatas[0].bar, 2);
    // A tempo of 150 against the base 120.
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[0].NoteValue, 1.25f);
    EXPECT_EQ((*read)[0].MidiDatas[0].Type, 4);
    EXPECT_EQ((*read)[0].MultipleBeat, (std::vector<std::pair<float, float>>{{0.0f, 4.0f}}));
    EXPECT_EQ((*read)[0].SaveMode, 1);
    EXPECT_EQ((*read)[1].SaveMode, 0);

    const std::string noTempo = "120|480|4|S|C\n#0\n1|C 3|1|1|0\n#1\n2|D 3|2|1|0\n";
    read = MidiTrack::LoadMidiTracks(std::string_view(noTempo));
    ASSERT_TRUE(read) << read.error;
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[0].Pos, -100.0f);
    EXPECT_FLOAT_EQ((*read)[1].MidiDatas[0].Pos, -80.0f);
}

TEST_F(MidiConversionTest, EmptyTracksGoAndEverySectionTakesTheLatestEnd) {
    const std::string text = "120|480|4|S|C|1\n#BPM\n0|120|1|1|0\n#0\n1|C 3|1|1|0\n#1\n\n#2\n9|C 3|3|1|0\n";
    MidiTrack::Read read = MidiTrack::LoadMidiTracks(std::string_view(text));
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read->size(), 3u);
    // The fourth section (index 3, counting the tempo section and the empty one) keeps its lane.
    EXPECT_FLOAT_EQ((*read)[2].MidiDatas[0].Pos, -40.0f);
    for (const MidiTrack& section : *read)
        EXPECT_FLOAT_EQ(section.Length, 9.0f);
    BasisTrack::Read basis = BasisTrack::LoadTracks(std::string_view(text));
    ASSERT_TRUE(basis) << basis.error;
    ASSERT_EQ(basis->size(), 3u);
    EXPECT_FLOAT_EQ((*basis)[0].MidiDatas[0].Pos, 200.0f);
    EXPECT_FLOAT_EQ((*basis)[2].MidiDatas[0].Pos, -40.0f);
    EXPECT_FLOAT_EQ((*basis)[2].Length, 9.0f);
}

TEST_F(MidiConversionTest, LaneCoordinatesOfTheSectionIndex) {
    const std::vector<float> expected = {-100, -80, -60, -40, -20, 0,  20, 40,  60,
                                         80,   100, 10,  30,  50,  70, 90, 100, 100};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(MidiTrack::SectionCoordinate(static_cast<int>(i)), expected[i]) << i;
}

TEST_F(MidiConversionTest, TempoRowsLieOnTheFirstTempoLaneOfTheLoadedLayout) {
    const std::string text = "120|480|4|S|C|1\n#BPM\n0|120|1|1|0\n";
    MidiTrack::Read read = MidiTrack::LoadMidiTracks(std::string_view(text));
    ASSERT_TRUE(read) << read.error;
    // No tempo lane: one lane past the end of the (empty) layout.
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[0].Pos, -100.0f);
    MGTrackSetting::TrackTypeSettingReset({TrackType::MainTrack, TrackType::Fall, TrackType::BPM});
    read = MidiTrack::LoadMidiTracks(std::string_view(text));
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[0].Pos, -60.0f);
    MGTrackSetting::TrackTypeSettingReset({TrackType::MainTrack, TrackType::Fall});
    read = MidiTrack::LoadMidiTracks(std::string_view(text));
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[0].Pos, -60.0f);
}

TEST_F(MidiConversionTest, ConvertedTextsThatDoNotReadGiveNothing) {
    const std::vector<std::string> cases = {
        "120|480|4|S\n#0\n1|C 3|1|1|0\n",        // a short header
        "120|480|4|S|C\n1|C 3|1|1|0\n",          // a record before the first section
        "120|480|4|S|C\n#0\n1|Q|1|1|0\n",        // no pitch name
        "120|480|4|S|C\n#0\n1|C 3|1.5|1|0\n",    // a bar that is not whole
        "120|480|4,x,3|S|C\n#0\n1|C 3|1|1|0\n",  // a bad meter list
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(MidiTrack::LoadMidiTracks(std::string_view(text))) << text;
    // The older rows take no pitch, but the meter list must still read.
    EXPECT_TRUE(BasisTrack::LoadTracks(std::string_view(cases[2])));
    EXPECT_FALSE(BasisTrack::LoadTracks(std::string_view(cases[4])));
}

TEST_F(MidiConversionTest, MissingShortAndUnreadableFiles) {
    EXPECT_FALSE(MidiTrack::LoadMidiTracks(9, false, nullptr));
    EXPECT_TRUE(Log().Contains(ChartText::MissingLog));
    WriteFile(File(8), "BP");
    EXPECT_FALSE(MidiTrack::LoadMidiTracks(8, false, nullptr));
    EXPECT_FALSE(BasisTrack::LoadTracks(8));
    std::filesystem::create_directories(File(7));
    EXPECT_FALSE(MidiTrack::LoadMidiTracks(7, false, nullptr));
    EXPECT_TRUE(Log().Contains(ChartText::UnreadableLog));
}

TEST_F(MidiConversionTest, AListingThatDoesNotReadStaysAsItWas) {
    const std::string broken =
        "BPM 120|Division:480|Beat:4|Tide|Brim\nTrack\n-\n1:1:0 | Tempo | - | 500000\n";
    WriteFile(File(4), broken);
    EXPECT_FALSE(MidiTrack::LoadMidiTracks(4, true, nullptr));
    EXPECT_EQ(ReadFile(File(4)), broken);
}

TEST_F(MidiConversionTest, AFailedWriteLosesNothing) {
    WriteFile(File(5), kListing);
    engine::TextFile::SetFault([](engine::TextFile::Operation operation, const std::filesystem::path&) {
        return operation == engine::TextFile::Operation::Write ? ENOSPC : 0;
    });
    std::vector<int> calls;
    EXPECT_FALSE(MidiTrack::LoadMidiTracks(5, false, [&calls](int value) { calls.push_back(value); }));
    EXPECT_FALSE(BasisTrack::LoadTracks(5));
    engine::TextFile::SetFault(nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ReadFile(File(5)), kListing);
    // Nothing but the listing is left in its folder.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(File(5).parent_path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
    // Once the disk takes it, the same load converts.
    EXPECT_TRUE(MidiTrack::LoadMidiTracks(5, false, nullptr));
}

TEST_F(MidiConversionTest, TheOlderRowLoaderConvertsWithBeatTimes) {
    WriteFile(File(6), kListing);
    std::optional<std::vector<BasisTrack>> read = BasisTrack::LoadTracks(6);
    ASSERT_TRUE(read);
    EXPECT_TRUE(ReadFile(File(6)).find("|1\n#BPM") != std::string::npos);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_TRUE((*read)[0].isBPMTrack);
    // Beat times at the base tempo: bar 4 at 120 is 6 s.
    EXPECT_FLOAT_EQ((*read)[1].MidiDatas[1].time, 6.0f);
    EXPECT_FLOAT_EQ((*read)[1].MidiDatas[1].Pos, -80.0f);
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[1].NoteValue, 0.5f);
}

}  // namespace
