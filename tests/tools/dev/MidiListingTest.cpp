// The MIDI event listing: its grammar, tempo from microseconds, meter segments, the two time models,
// the converted text it writes and the pitch names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/chart/MidiSong_Original.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

// Small listings are put together in memory from the header, note and tempo helpers, parsed into a
// MidiSong_Original and compared field by field. Parsing alone gives beats and times at the
// header's tempo; TimeReset_MultipleBeat and TimeReset_Realtime then rewrite those values in the
// same song, so a check means something different before and after such a call. DataToString turns
// the song into the converted text. The last test leaves listings aside and checks how pitch
// names, key ids and file names map to each other.
class MidiListingTest : public devtools_test::ChartFolderFixture {
protected:
    MidiSong_Original Read(const std::string& text) {
        // EXPECT_TRUE does not stop the test: a listing that fails to parse is reported with its
        // reason, and the caller goes on with a default song.
        ChartRead<MidiSong_Original> read = MidiSong_Original::CreationMidiSong(text);
        EXPECT_TRUE(read) << read.error;
        return read ? std::move(*read) : MidiSong_Original{};
    }
};

// At 120 with 480 ticks per beat, one beat lasts 0.5 s and 240 ticks are half a beat; the times
// expected below rest on these two numbers. The meter list starts with a meter and goes on in
// pairs of bar and meter: "4,9,3" is meter 4, then 3 from bar 9.
std::string Header(const std::string& meters = "4") {
    return "BPM 120|Division:480|Beat:" + meters + "|Tide|Brim\n";
}

// The position is normally bar:beat:tick, but it goes in as given, so a test can also pass
// shortened positions.
std::string On(const std::string& position, const std::string& pitch) {
    return position + " | On Note | 1 | Pitch:" + pitch + "\n";
}

// The value counts microseconds per beat, so a larger number is a slower tempo: 500000 gives 120,
// 1000000 gives 60.
std::string Tempo(const std::string& position, const std::string& microseconds) {
    return position + " | Tempo | - | Tempo=" + microseconds + "\n";
}

TEST_F(MidiListingTest, TempoIsSixtyMillionMicrosecondsRoundedToTwoDecimalsHalvesToEven) {
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(500000.0f), 120.0f);
    // 60e6 / 470000 = 127.6596, which rounds to 127.66.
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(470000.0f), 127.66f);
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(600000.0f), 100.0f);
    // 60e6 / 9600000 = 6.25 exactly: to two decimals already; 60e6 / 48000000 = 1.25.
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(9600000.0f), 6.25f);
    // 60e6 / 1.6e8 = 0.375: a half at the third decimal goes to the even 0.38.
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(1.6e8f), 0.38f);
    // 60e6 / 2.4e8 = 0.25; 60e6 / 4.8e8 = 0.125, a half going down to the even 0.12.
    EXPECT_FLOAT_EQ(MidiSong_Original::TempoOf(4.8e8f), 0.12f);
}

TEST_F(MidiListingTest, ReadsTheHeaderAndTheEventsOfEachTrack) {
    // Two notes here must not reach a track: C 9 stands before the first Track line, and the C 3
    // at 5:1:0 follows the end of its track. The Off Note and the lone "x" add nothing either.
    const std::string text =
        Header() + On("1:1:0", "C 9") + "Track 1\nskipped: the line after a Track line\n" +
        "Time | Event | Ch | Value\n" + Tempo("1:1:0", "500000") + On("1:1:0", "C 3") +
        "1:2:0 | Off Note | 1 | Pitch:C 3\n" + On("2:1:240", "D#4") + "x\n" + "2:2:0 | Pitch Bend | 1 | 0\n" +
        "5:1:0 | End of track\n" + On("5:1:0", "C 3") + "Track 2\n\n" + On("3:1:0", "A 2");
    const MidiSong_Original song = Read(text);
    EXPECT_FLOAT_EQ(song.BPM, 120.0f);
    EXPECT_FLOAT_EQ(song.Division, 480.0f);
    EXPECT_FLOAT_EQ(song.beatMax, 4.0f);
    EXPECT_EQ(song.SongName, "Tide");
    EXPECT_EQ(song.Compose, "Brim");
    ASSERT_EQ(song.Tracks.size(), 2u);
    ASSERT_EQ(song.Tracks[0].size(), 2u);
    EXPECT_EQ(song.Tracks[0][0].pitch, "C 3");
    EXPECT_EQ(song.Tracks[0][1].pitch, "D#4");
    EXPECT_EQ(song.Tracks[0][1].bar, 2);
    EXPECT_EQ(song.Tracks[0][1].division, 240);
    // 4 beats + 240 / 480 at 120: 2.25 s.
    EXPECT_FLOAT_EQ(song.Tracks[0][1].TotalBeat, 4.5f);
    EXPECT_FLOAT_EQ(song.Tracks[0][1].time, 2.25f);
    EXPECT_FLOAT_EQ(song.Tracks[0][1].bpm, 120.0f);
    ASSERT_EQ(song.Tracks[1].size(), 1u);
    ASSERT_EQ(song.BPMTrack.size(), 1u);
    // A tempo event has no pitch of its own; its row carries "A -1", the name of key id 0.
    EXPECT_EQ(song.BPMTrack[0].pitch, "A -1");
    EXPECT_FLOAT_EQ(song.BPMTrack[0].bpm, 120.0f);
    // An event of an unknown kind is logged by its name and skipped; the read still succeeds.
    EXPECT_TRUE(Log().Contains("miss: Pitch Bend "));
    EXPECT_TRUE(Log().Contains("Row:"));
    EXPECT_TRUE(Log().Contains("BPM:120"));
    EXPECT_TRUE(Log().Contains("Division:480"));
    EXPECT_TRUE(Log().Contains("beatMax:4"));
}

TEST_F(MidiListingTest, PositionsCarryOverFromLineToLineAcrossTracks) {
    // The End of track line stands at bar 5, yet the next note is expected in bar 3: the position
    // carried over is that of the last note, not of the closing line.
    const std::string text = Header() + "Track 1\n-\n" + On("3:2:120", "C 3") + "5:1:0 | End of track\n" +
                             "Track 2\n-\n" + On("4:60", "C 3") + On("90", "C 3") + On("7", "C 3");
    const MidiSong_Original song = Read(text);
    ASSERT_EQ(song.Tracks[1].size(), 3u);
    // Two parts set beat and tick and keep the bar of the line before, in the other track.
    EXPECT_EQ(song.Tracks[1][0].bar, 3);
    EXPECT_EQ(song.Tracks[1][0].beat, 4);
    EXPECT_EQ(song.Tracks[1][0].division, 60);
    // One part of two characters sets the tick; a single character changes nothing.
    EXPECT_EQ(song.Tracks[1][1].division, 90);
    EXPECT_EQ(song.Tracks[1][2].division, 90);
}

TEST_F(MidiListingTest, ListingsThatDoNotReadGiveTheReason) {
    // Each listing is paired with a fragment of its error, so messages may be reworded as long as
    // the fragment stays. The 6e18 case is a readable number, but 60e6 / 6e18 would round to a
    // tempo of 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BPM 120|Division:480|Beat:4|Tide\n", "fields"},
        {"BP 120|Division:480|Beat:4|Tide|Brim\n", "BPM"},
        {"BPM|Division:480|Beat:4|Tide|Brim\n", "BPM"},
        {"BPM 120|Div:480|Beat:4|Tide|Brim\n", "ticks per beat"},
        {Header() + "Track\n-\n1:1:0 | Tempo | - | 500000\n", "="},
        {Header() + "Track\n-\n1:1:0 | Tempo | -\n", "four columns"},
        {Header() + "Track\n-\n1:1:x | On Note | 1 | Pitch:C 3\n", "tick"},
        {Header() + "Track\n-\n1:1:0 | On Note | 1 | Pitch:?\n", "pitch"},
        {"BPM 0.0|Division:480|Beat:4|Tide|Brim\n", "above 0"},
        {"BPM 120|Division:4.80|Beat:4|Tide|Brim\n", "whole number"},
        {Header() + "Track\n-\n1:1:0 | Tempo | - | Tempo=6e18\n", "microseconds"},
        {"BPM 120|Division:480|Beat:4,9,0|Tide|Brim\n", "meter"},
    };
    for (const auto& [text, reason] : cases) {
        // The parser is called directly because the fixture's Read would count the intended
        // failure as a test failure.
        ChartRead<MidiSong_Original> read = MidiSong_Original::CreationMidiSong(text);
        EXPECT_FALSE(read) << text;
        EXPECT_NE(read.error.find(reason), std::string::npos) << text << " -> " << read.error;
    }
}

TEST_F(MidiListingTest, MeterSegmentsCountTheBeatsBeforeEachSegment) {
    MidiSong_Original song = Read(Header("4,9,3") + "Track\n-\n" + On("10:2:0", "C 3") + On("9:1:0", "C 3"));
    ASSERT_EQ(song.MultipleBeat.size(), 2u);
    EXPECT_EQ(song.MultipleBeat[1], (std::pair<float, float>{9.0f, 3.0f}));
    song.CalMultipleBeatTotalbar();
    // Bars 1 to 8 of meter 4 hold 8 * 4 = 32 beats before bar 9. The last segment has no
    // successor, and its entry repeats the 32.
    EXPECT_EQ(song.MultipleBeatTotalbar, (std::vector<int>{32, 32}));
    // 32 beats before bar 9, 3 for bar 9 itself and 1 for the beat before beat 2 make 36.
    EXPECT_FLOAT_EQ(song.Tool_CalTotalBeat(10, 2, 0), 36.0f);
    // At a segment's first bar both rules give the same beats.
    EXPECT_FLOAT_EQ(song.Tool_CalTotalBeat(9, 1, 0), 32.0f);
    song.TimeReset_MultipleBeat();
    EXPECT_FLOAT_EQ(song.Tracks[0][0].TotalBeat, 36.0f);
    EXPECT_FLOAT_EQ(song.Tracks[0][0].time, 18.0f);
    // The notes keep the order of the listing, so the earlier bar 9 is second: 32 beats * 0.5 s =
    // 16 s.
    EXPECT_FLOAT_EQ(song.Tracks[0][1].time, 16.0f);
    // An unpaired last item of the meter list is ignored.
    EXPECT_EQ(Read(Header("4,9,3,12")).MultipleBeat.size(), 2u);
}

TEST_F(MidiListingTest, RealTimesFollowTheTempoChanges) {
    // 120 from the start, 60 from bar 3 (8 beats = 4 s): bar 4 lies 4 beats later at 60, at 8 s.
    MidiSong_Original song =
        Read(Header() + "Track\n-\n" + Tempo("3:1:0", "1000000") + Tempo("1:1:0", "500000") +
             On("1:1:0", "C 3") + On("2:1:0", "C 3") + On("4:1:0", "C 3"));
    ASSERT_EQ(song.BPMTrack.size(), 2u);
    // Sorted by time.
    EXPECT_FLOAT_EQ(song.BPMTrack[0].bpm, 120.0f);
    song.TimeReset_Realtime();
    EXPECT_FLOAT_EQ(song.BPMTrack[1].time, 4.0f);
    EXPECT_FLOAT_EQ(song.Tracks[0][0].time, 0.0f);
    // Bar 2 lies before the change, so its 4 beats still take 0.5 s each.
    EXPECT_FLOAT_EQ(song.Tracks[0][1].time, 2.0f);
    // At the base tempo the 12 beats before bar 4 would end at 6 s; the last 4 of them take 1 s
    // each after the change.
    EXPECT_FLOAT_EQ(song.Tracks[0][2].time, 8.0f);
}

TEST_F(MidiListingTest, RealTimesWithSeveralMeters) {
    // Meter 4 to bar 9, then 3: a tempo change at bar 10 (36 beats, 18 s at 120) to 60; bar 11 beat 1
    // lies 2 beats later at 60: 20 s.
    MidiSong_Original song = Read(Header("4,9,3") + "Track\n-\n" + Tempo("1:1:0", "500000") +
                                  Tempo("10:2:0", "1000000") + On("11:1:0", "C 3"));
    // No other reset is called first: the real-time pass works out the beats across both meters
    // itself.
    song.TimeReset_Realtime();
    EXPECT_FLOAT_EQ(song.BPMTrack[1].TotalBeat, 36.0f);
    EXPECT_FLOAT_EQ(song.BPMTrack[1].time, 18.0f);
    // 32 beats before bar 9 and two bars of 3 make 38, which is 2 beats past the tempo change.
    EXPECT_FLOAT_EQ(song.Tracks[0][0].TotalBeat, 38.0f);
    EXPECT_FLOAT_EQ(song.Tracks[0][0].time, 20.0f);
}

TEST_F(MidiListingTest, TwoTempoEventsAtOnePlaceTakeTheAbsoluteTimeAtTheFirstsTempo) {
    // The last two events share a place, and the expected times depend on their staying in listing
    // order. No beats lie between them, yet the third does not simply inherit the second's 2 s.
    MidiSong_Original song = Read(Header() + "Track\n-\n" + Tempo("1:1:0", "500000") +
                                  Tempo("2:1:0", "1000000") + Tempo("2:1:0", "250000"));
    song.TimeReset_Realtime();
    ASSERT_EQ(song.BPMTrack.size(), 3u);
    EXPECT_FLOAT_EQ(song.BPMTrack[1].time, 2.0f);
    // The third at the second's tempo (60): 4 beats from the start, 4 s.
    EXPECT_FLOAT_EQ(song.BPMTrack[2].time, 4.0f);
}

TEST_F(MidiListingTest, WithoutATempoEventRealTimesKeepTheBaseTempoTimes) {
    MidiSong_Original song = Read(Header() + "Track\n-\n" + On("3:1:0", "C 3"));
    song.TimeReset_Realtime();
    EXPECT_TRUE(Log().Contains(MidiSong_Original::NoTempoLog));
    EXPECT_FLOAT_EQ(song.Tracks[0][0].time, 4.0f);
    // Without a tempo event the tempo section is left out altogether, so the text goes from the
    // header straight to the note sections.
    EXPECT_EQ(song.DataToString().find("#BPM"), std::string::npos);
}

TEST_F(MidiListingTest, WritesTheConvertedText) {
    MidiSong_Original song =
        Read(Header("4,9,3") + "Track\n-\n" + Tempo("1:1:0", "500000") + On("1:1:0", "C 3") +
             On("1:2:240", "A#2") + "9:1:0 | End of track\nTrack\n-\nTrack\n-\n" + On("2:1:0", "C 7"));
    // The save mode becomes the sixth header field.
    song.SaveMode = 1;
    // Note rows are time, pitch, bar, beat and tick, joined by commas. A#2 at 1:2:240 lies 1.5
    // beats in, at 0.75 s. The empty second track still writes its heading and a blank line, so
    // the third keeps the number 2.
    EXPECT_EQ(song.DataToString(),
              "120|480|4,9,3|Tide|Brim|1\n"
              "#BPM\n0|120|1|1|0\n"
              "#0\n0|C 3|1|1|0,0.75|A#2|1|2|240\n"
              "#1\n\n"
              "#2\n2|C 7|2|1|0\n");
}

TEST_F(MidiListingTest, PitchNamesAndIds) {
    // The id is 12 * octave + semitone + 3, with C as semitone 0: C 3 gives 36 + 0 + 3 = 39.
    // Results outside 0 to 87 become 0, as for C -1 (-9) and D 7 (89), so 0 does not prove that
    // the name was A -1. The unknown letter H counts as semitone -1 and lands on 38.
    const std::vector<std::pair<const char*, int>> ids = {
        {"C 3", 39}, {"C 7", 87}, {"C -1", 0}, {"D 7", 0},  {"A -1", 0}, {"A#-1", 1},
        {"B -1", 2}, {"A 0", 12}, {"B 6", 86}, {"H 3", 38}, {"C#0", 4},
    };
    for (const auto& [name, id] : ids)
        EXPECT_EQ(MidiTrack::PitchToId(name), id) << name;
    EXPECT_FALSE(MidiTrack::PitchToId("C"));
    EXPECT_FALSE(MidiTrack::PitchToId("C x"));
    EXPECT_EQ(MidiTrack::SEIdToString(4), "C#0");
    // File names are spelled differently from pitch names: a sharp has a space before the octave,
    // and id 1 has a form of its own. The two functions cannot stand in for each other.
    EXPECT_EQ(MidiTrack::SEIdToFileName(4), "C# 0");
    EXPECT_EQ(MidiTrack::SEIdToString(39), "C 3");
    EXPECT_EQ(MidiTrack::SEIdToFileName(1), "A__-1");
    EXPECT_EQ(MidiTrack::SEIdToString(1), "A#-1");
    EXPECT_EQ(MidiTrack::SEIdToString(87), "C 7");
    // Ids run from 0 to 87; one step outside on either side gives an empty name.
    EXPECT_EQ(MidiTrack::SEIdToString(88), "");
    EXPECT_EQ(MidiTrack::SEIdToString(-1), "");
    // Every named key reads back to its id.
    for (int id = 0; id <= 87; ++id)
        EXPECT_EQ(MidiTrack::PitchToId(MidiTrack::SEIdToString(id)), id) << id;
}

}  // namespace
