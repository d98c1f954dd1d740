// The older chart text: what its writer puts down, what its reader takes back (and refuses), the two
// loaders with their messages and the special-track file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/chart/BasisTrack.h"
#include "tools/dev/chart/ChartText.h"

namespace {

using devtools_test::EveryKind;
using devtools_test::NoteOf;

// Nothing is added to the shared fixture; the class gives these tests a suite name of their own.
class OlderChartTextTest : public devtools_test::ChartFolderFixture {};

TEST_F(OlderChartTextTest, WritesTheHeaderSectionsAndValueOfEveryKind) {
    const std::vector<PlacedNote> notes = EveryKind();
    // The three lists are the text's sections in order. The third is empty here and is left out
    // altogether, so the expected text ends after "#2".
    const std::string text = BasisTrack::NoteToString(notes, {NoteOf(3.0f, 120.0f, NoteType::Normal)}, {},
                                                      128.5f, "Tide", "Brim", 0.25f);
    // The header is tempo, song, composer and offset. A record is time, position, type and value,
    // parted by bars, with commas between records. The two special kinds carry a pair as their
    // value, as in "0.5_7" and "2_3".
    EXPECT_EQ(text,
              "128.5|Tide|Brim|0.25\n"
              "#1\n"
              "0.5|-100|0|0,1|-80|1|0,1.5|-60|2|1,2|-40|3|135,2.25|-20|4|1.25,4|0|5|0,5|20|11|0.5_7,6.125|40|"
              "12|2_3\n"
              "#2\n"
              "3|120|1|0\n");
}

TEST_F(OlderChartTextTest, RealsHaveAtMostSevenSignificantDigits) {
    // 123.4567 uses up all seven digits and stays whole, 1.23456789 is rounded to 1.234568, and
    // 1e8 has too many places and turns to the exponent form.
    EXPECT_EQ(ChartText::FormatReal(0.5f), "0.5");
    EXPECT_EQ(ChartText::FormatReal(123.4567f), "123.4567");
    EXPECT_EQ(ChartText::FormatReal(1e8f), "1E+08");
    EXPECT_EQ(ChartText::FormatReal(1.23456789f), "1.234568");
    EXPECT_EQ(ChartText::FormatReal(-0.0625f), "-0.0625");
}

TEST_F(OlderChartTextTest, NumbersReadWithSignExponentAndBlanksAround) {
    struct Case {
        const char* text;
        std::optional<float> real;
        // Stays empty where the text is a real but no int: "7.0" and "-1E+02" are refused for
        // their form, and 2147483648 because it is one more than an int holds.
        std::optional<int> whole;
    };
    const std::vector<Case> cases = {
        {" 1.5 ", 1.5f, std::nullopt},
        {"+2\r", 2.0f, 2},
        {"-1E+02", -100.0f, std::nullopt},
        {"7", 7.0f, 7},
        {"7.0", 7.0f, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1_2", std::nullopt, std::nullopt},
        {"2147483648", 2147483648.0f, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    // Both parsers get every text, and a refusal is an empty optional, so one comparison covers
    // value and refusal alike.
    for (const Case& c : cases) {
        EXPECT_EQ(ChartText::ParseReal(c.text), c.real) << '"' << c.text << '"';
        EXPECT_EQ(ChartText::ParseInt(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST_F(OlderChartTextTest, ReadsBackWhatItWrote) {
    const std::vector<PlacedNote> notes = EveryKind();
    const std::vector<PlacedNote> third = {NoteOf(9.0f, 60.0f, NoteType::Normal)};
    // The second section is empty while the third has a note. The empty one must still be written,
    // or the third would read back in second place.
    const std::string text = BasisTrack::NoteToString(notes, {}, third, 120.0f, "Song", "Composer", -0.5f);
    const BasisTrack::Read read = BasisTrack::NoteTextToBasisTrack(text);
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read->size(), 3u);
    for (const BasisTrack& section : *read) {
        EXPECT_FLOAT_EQ(section.BPM, 120.0f);
        EXPECT_EQ(section.SongName, "Song");
        EXPECT_EQ(section.Compose, "Composer");
        EXPECT_FLOAT_EQ(section.GridOffset, -0.5f);
    }
    const std::vector<BasisNoteData_Edit>& rows = (*read)[0].MidiDatas;
    ASSERT_EQ(rows.size(), notes.size());
    // What each note of EveryKind reads back as, in its order. For the two special kinds NoteValue
    // is the part before the underscore: "0.5_7" gives 0.5 and "2_3" gives 2.
    const std::vector<std::pair<int, float>> typeAndValue = {{0, 0.0f},  {1, 0.0f}, {2, 1.0f},  {3, 135.0f},
                                                             {4, 1.25f}, {5, 0.0f}, {11, 0.5f}, {12, 2.0f}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i].time, notes[i].musicTimeOrg);
        EXPECT_FLOAT_EQ(rows[i].Pos, notes[i].x);
        EXPECT_EQ(rows[i].Type, typeAndValue[i].first);
        EXPECT_FLOAT_EQ(rows[i].NoteValue, typeAndValue[i].second);
    }
    EXPECT_TRUE((*read)[1].MidiDatas.empty());
    // Only the first section's length is set, to its last row's time.
    EXPECT_FLOAT_EQ((*read)[0].Length, 6.125f);
    EXPECT_FLOAT_EQ((*read)[2].Length, 0.0f);
}

TEST_F(OlderChartTextTest, KindsTheTextDoesNotKnowAreWrittenAsNormalNotes) {
    // 6 lies in the gap between the plain kinds and the special ones, and 13 lies past the last
    // kind. Both come out as 1, so the reader still accepts the text.
    std::vector<PlacedNote> odd = {NoteOf(1.0f, 0.0f, static_cast<NoteType>(6)),
                                   NoteOf(2.0f, 0.0f, static_cast<NoteType>(13))};
    const BasisTrack::Read read =
        BasisTrack::NoteTextToBasisTrack(BasisTrack::NoteToString(odd, odd, {}, 1, "", "", 0));
    ASSERT_TRUE(read) << read.error;
    for (const BasisNoteData_Edit& row : (*read)[0].MidiDatas)
        EXPECT_EQ(row.Type, 1);
}

// The placed notes and the game's notes write a type by one rule.
TEST_F(OlderChartTextTest, EveryTypeIsWrittenByTheNoteKindsRule) {
    // The range runs past the known kinds at both ends and through the gap from 6 to 10, so
    // negative and too large values are tried as well.
    for (int kind = -2; kind <= 14; ++kind) {
        const PlacedNote note = NoteOf(1.0f, 0.0f, static_cast<NoteType>(kind));
        const int written = (kind >= 0 && kind <= 5) || kind == 11 || kind == 12 ? kind : 1;
        EXPECT_EQ(NoteTypeOutFormat(static_cast<NoteType>(kind)), written) << kind;
        EXPECT_EQ(note.Type_OutFormat(), written) << kind;
    }
}

TEST_F(OlderChartTextTest, AnEmptyFirstSectionAndShowNotesReadBack) {
    // Both are written; the reader takes them (an empty section, a show note's "length_special").
    const std::string empty = BasisTrack::NoteToString({}, EveryKind(), {}, 90.0f, "a", "b", 0.0f);
    // An empty section is its heading followed by a blank line.
    EXPECT_NE(empty.find("#1\n\n#2\n"), std::string::npos);
    const BasisTrack::Read read = BasisTrack::NoteTextToBasisTrack(empty);
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_TRUE((*read)[0].MidiDatas.empty());
    EXPECT_FLOAT_EQ((*read)[0].Length, 0.0f);
    EXPECT_EQ((*read)[1].MidiDatas.size(), EveryKind().size());
}

TEST_F(OlderChartTextTest, NamesAreWrittenSoTheyReadBack) {
    // A bar or a line break inside a name would split the header into wrong fields. Such
    // characters come back as blanks and the blanks at the ends are dropped: " A|B\nC " returns as
    // "A B C".
    const std::string text =
        BasisTrack::NoteToString({NoteOf(1, 0, NoteType::Normal)}, {}, {}, 100.0f, " A|B\nC ", "x\r", 0.0f);
    const BasisTrack::Read read = BasisTrack::NoteTextToBasisTrack(text);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ((*read)[0].SongName, "A B C");
    EXPECT_EQ((*read)[0].Compose, "x");
}

TEST_F(OlderChartTextTest, ShortRecordsAreSkippedAndShortLinesIgnored) {
    // The lone "#" and the "\r" line are too short to mean anything and are passed over. In the
    // first section "2|0|1" has three fields and "x" one, so both are skipped and the records at
    // times 1 and 3 remain.
    const std::string text = "100|s|c|0\n#\n\r\n#1\n1|0|1|0,2|0|1,x,3|20|1|0\n#2\n4|0|1|0\n";
    const BasisTrack::Read read = BasisTrack::NoteTextToBasisTrack(text);
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(read->size(), 2u);
    ASSERT_EQ((*read)[0].MidiDatas.size(), 2u);
    EXPECT_FLOAT_EQ((*read)[0].MidiDatas[1].time, 3.0f);
    // Two records were skipped, yet the message is logged once for the whole read.
    EXPECT_EQ(Log().Count(engine::LogLevel::Message), 1u);
    EXPECT_TRUE(Log().Contains(ChartText::ShortRecordLog));
}

TEST_F(OlderChartTextTest, ReadsThatFailGiveNothingButTheReason) {
    // Each text is paired with a word its reason must contain. A field that is there but does not
    // read, such as type 1.5 or the special value "0.5_x", fails the whole text, while a record
    // with too few fields is merely skipped.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"100|s|c\n#1\n1|0|1|0\n", "header"},
        {"100|s|c|0\n1|0|1|0\n#1\n1|0|1|0\n", "before the first section"},
        {"100|s|c|0\n", "no section"},
        {"x|s|c|0\n#1\n1|0|1|0\n", "tempo"},
        {"100|s|c|0\n#1\n1|0|1.5|0\n", "note type"},
        {"100|s|c|0\n#1\n1|0|11|0.5_x\n", "special"},
        {"", "header"},
    };
    for (const auto& [text, reason] : cases) {
        const BasisTrack::Read read = BasisTrack::NoteTextToBasisTrack(text);
        EXPECT_FALSE(read) << text;
        EXPECT_NE(read.error.find(reason), std::string::npos) << text << " -> " << read.error;
    }
}

TEST_F(OlderChartTextTest, TheStreamingLoaderReadsTheFileOfTheNameParts) {
    // A game name goes into both folder and file name. The number is padded to two digits, and the
    // next two arguments become the "_Ch" and "_D" parts.
    devtools_test::WriteFile(folder / "BasisTrack_A" / "A_BasisTrack07_Ch1_D3.txt",
                             "100|s|c|0\n#1\n1|0|1|0\n");
    devtools_test::WriteFile(folder / "BasisTrack" / "BasisTrack123.txt", "100|s|c|0\n#1\n1|0|1|0\n#2\n\n");
    std::optional<std::vector<BasisTrack>> named = BasisTrack::LoadStreamingTracks("A", 7, 1, 3);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->size(), 1u);
    // With no name and zeros for the last two arguments, all optional parts of the name fall away,
    // and a three-digit number is written as it is: "BasisTrack123.txt".
    std::optional<std::vector<BasisTrack>> plain = BasisTrack::LoadStreamingTracks("", 123, 0, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), 2u);
    EXPECT_FALSE(BasisTrack::LoadStreamingTracks("", 8, 1, 1));
    EXPECT_TRUE(Log().Contains(ChartText::MissingLog));
}

TEST_F(OlderChartTextTest, TheMidiRowFormLooksInTheFolderThatCarriesThePrefix) {
    // The underscore stands after the name here, "BasisTrackA_", where the other loader looks in
    // "BasisTrack_A". The two folders are not interchangeable.
    devtools_test::WriteFile(folder / "BasisTrackA_" / "A_BasisTrack02.txt", "100|s|c|0\n#1\n1|0|11|0.5_4\n");
    std::optional<std::vector<MidiTrack>> read = BasisTrack::LoadStreamingMidiTracks("A", 2, 0, 0);
    ASSERT_TRUE(read);
    // The special value's second half lands in SPValue.x: "0.5_4" gives 4.
    EXPECT_EQ((*read)[0].MidiDatas[0].SPValue.x, 4);
    EXPECT_FALSE(BasisTrack::LoadStreamingMidiTracks("A", 3, 0, 0));
    // The message names the folder that was searched, not the file.
    EXPECT_TRUE(Log().Contains(std::string(BasisTrack::MissingPathLog) + (folder / "BasisTrackA_").string()));
}

TEST_F(OlderChartTextTest, GameNamesThatWouldLeaveTheFolderAreRefused) {
    devtools_test::WriteFile(folder / "escaped" / "BasisTrack01.txt", "100|s|c|0\n#1\n1|0|1|0\n");
    // Steps to the parent, both kinds of separator and a drive-like colon are tried. The rule is
    // checked by itself and then through every loader, since each one builds its path from the
    // name.
    for (const char* name : {"../escaped", "a/b", "a\\b", "..", "c:"}) {
        EXPECT_FALSE(ChartNameParts::IsSafeName(name)) << name;
        EXPECT_FALSE(BasisTrack::LoadStreamingTracks(name, 1, 0, 0)) << name;
        EXPECT_FALSE(BasisTrack::LoadStreamingMidiTracks(name, 1, 0, 0)) << name;
        EXPECT_FALSE(MidiTrack::LoadStreamingTracks(name, 1, 0, 0)) << name;
        EXPECT_FALSE(BasisTrack::LoadResourcesTracks(name, 1, 0, 0)) << name;
    }
    EXPECT_TRUE(Log().Contains(ChartText::UnreadableLog));
}

TEST_F(OlderChartTextTest, ABadFileLogsTheFormatMessageAndGivesNothing) {
    devtools_test::WriteFile(folder / "BasisTrack" / "BasisTrack05.txt", "100|s|c|0\n#1\n1|0|x|0\n");
    // A folder bearing the chart's name exists but cannot be read as a file, so it has to count as
    // unreadable and not as missing.
    std::filesystem::create_directories(folder / "BasisTrack" / "BasisTrack06.txt");
    EXPECT_FALSE(BasisTrack::LoadStreamingTracks("", 5, 0, 0));
    EXPECT_FALSE(BasisTrack::LoadStreamingTracks("", 6, 0, 0));
    // The full list is compared, so a second message for the same file would fail the test too.
    EXPECT_EQ(Log().Lines(engine::LogLevel::Message),
              (std::vector<std::string>{ChartText::UnreadableLog, ChartText::UnreadableLog}));
}

TEST_F(OlderChartTextTest, TheResourceLoaderReadsTheBuiltInText) {
    devtools_test::WriteFile(folder / "content" / "BasisTrack" / "BasisTrack07_Ch1_D3.txt",
                             "1|s|c|0\n#1\n1|0|1|0\n");
    // The resource root moves to the test's own content folder, so the loader finds the small
    // chart written above.
    engine::Resources::SetRoot(folder / "content");
    EXPECT_TRUE(BasisTrack::LoadResourcesTracks("", 7, 1, 3));
    EXPECT_FALSE(BasisTrack::LoadResourcesTracks("", 7, 1, 4));
    EXPECT_TRUE(Log().Contains(ChartText::MissingLog));
    EXPECT_TRUE(BasisTrack::LoadResourcesMidiTracks("", 7, 1, 3));
    EXPECT_FALSE(BasisTrack::LoadResourcesMidiTracks("", 7, 0, 0));
    // This message gives the resource path without an extension, and the zeros again leave out the
    // chapter and difficulty parts.
    EXPECT_TRUE(Log().Contains("無資料-path:BasisTrack/BasisTrack07"));
}

TEST_F(OlderChartTextTest, TheSpecialTrackFileIsOneTimePerLine) {
    // The third line is blank and is passed over, so four lines give three rows.
    devtools_test::WriteFile(folder / "EditSPTrack" / "EditSPTrack04.txt", "0.5\n1.25\n\n2\n");
    std::optional<EditSPTrack> track = EditSPTrack::LoadTrack(4);
    ASSERT_TRUE(track);
    ASSERT_EQ(track->TrackData.size(), 3u);
    const float times[] = {0.5f, 1.25f, 2.0f};
    for (size_t i = 0; i < 3; ++i) {
        // The file holds nothing but times; each row gets the same position -100, type 1 and value
        // 0.
        EXPECT_EQ(track->TrackData[i], (BasisNoteData_Edit{times[i], -100.0f, 1, 0.0f}));
    }
    // A line that is no time refuses the whole text, unlike a blank line.
    EXPECT_FALSE(EditSPTrack::_LoadTrack("1\nnot a time\n"));
    EXPECT_FALSE(EditSPTrack::LoadTrack(5));
}

}  // namespace
