// The MIDI-note chart text in its three dialects, the older text read as MIDI-note rows, and the
// round trips between the older text, the notes and the MIDI-note text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/dev/ChartFixtures.h"
#include "tools/dev/chart/BasisTrack.h"
#include "tools/dev/chart/ChartConversion.h"
#include "tools/dev/chart/MidiTrack.h"

namespace {

using devtools_test::EveryKind;
using devtools_test::NoteOf;

// Lists of placed notes are written as chart text, read back into MidiTrack sections and, for the
// round trips, turned into notes again by ChartConversion::NotesOf. MidiTrack writes the full form
// and dialect 3 and reads all three dialects, while BasisTrack writes the older text and can read
// it as the same kind of rows. The order of the note lists sets the order of the sections, so each
// list must go back to the argument place it came from. Many expected values are tied to the order
// of the notes in EveryKind.
class MidiNoteChartTextTest : public devtools_test::ChartFolderFixture {};

// The notes of every kind, some with sound ids and times.
std::vector<PlacedNote> WithSounds() {
    std::vector<PlacedNote> notes = EveryKind();
    // The first three notes cover the three sound cases: an id without times, several ids with
    // times, and a time without an id.
    notes[0].SEID = {39};
    notes[1].SEID = {7, 9};
    notes[1].SETime = {0.5f, 0.75f};
    notes[2].SETime = {0.25f};  // no sound id: written with its own id and no time
    return notes;
}

TEST_F(MidiNoteChartTextTest, TheFullFormCarriesSoundIdsAndTimes) {
    const std::string text = MidiTrack::NoteToString(WithSounds(), {NoteOf(8, 60, NoteType::Normal, 11)}, {},
                                                     120, 480, 4, "S", "C", 1);
    EXPECT_EQ(text.substr(0, text.find('\n')), "120|480|4|S|C|1");
    // A row is time, position, type, value and then the sound ids. Times hang on the last id with
    // underscores, so ids 7 and 9 with 0.5 and 0.75 become "7|9_0.5_0.75". The third note falls
    // back to its own id 3, and its 0.25 is dropped.
    EXPECT_NE(text.find("\n#1\n0.5|-100|0|0|39,1|-80|1|0|7|9_0.5_0.75,1.5|-60|2|1|3,"), std::string::npos);
    // A special value is joined to the note value by an underscore: 0.5 with 7 is "0.5_7". The
    // last 7 is the note's own id, standing in for a missing sound id.
    EXPECT_NE(text.find(",5|20|11|0.5_7|7,"), std::string::npos);
    EXPECT_NE(text.find("\n#2\n8|60|1|0|11\n"), std::string::npos);
    // An empty third list writes no heading.
    EXPECT_EQ(text.find("#3"), std::string::npos);
}

TEST_F(MidiNoteChartTextTest, TheFullFormReadsBackEveryRow) {
    const std::vector<PlacedNote> notes = WithSounds();
    // This time the second list is empty and the third is filled, which shows that an empty
    // section in the middle survives.
    const std::string text = MidiTrack::NoteToString(notes, {}, {NoteOf(9, 0, NoteType::Normal, 4)}, 97.5f,
                                                     240, 3, "Song", "Composer", 1);
    const MidiTrack::Read read = MidiTrack::NoteTextToMidiTracks(text);
    ASSERT_TRUE(read) << read.error;
    // The empty second section is kept, so the third list's note is found at index 2.
    ASSERT_EQ(read->size(), 3u);
    // The header's values are copied into every section, even the one without rows.
    for (const MidiTrack& section : *read) {
        EXPECT_FLOAT_EQ(section.BPM, 97.5f);
        EXPECT_EQ(section.divisionMax, 240);
        EXPECT_EQ(section.beatMax, 3);
        EXPECT_EQ(section.SongName, "Song");
        EXPECT_EQ(section.Compose, "Composer");
        EXPECT_EQ(section.SaveMode, 1);
    }
    const std::vector<MidiNoteData_Edit>& rows = (*read)[0].MidiDatas;
    // The checks below index the rows directly, so the test must stop here if one is missing.
    ASSERT_EQ(rows.size(), notes.size());
    EXPECT_EQ(rows[0].SEID, std::vector<int>{39});
    EXPECT_EQ(rows[1].SEID, (std::vector<int>{7, 9}));
    EXPECT_EQ(rows[1].SETime, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(rows[2].SEID, std::vector<int>{3});
    // The 0.25 set on this note was lost in writing: without a sound id there is nothing for a
    // time to hang on.
    EXPECT_TRUE(rows[2].SETime.empty());
    EXPECT_FLOAT_EQ(rows[3].NoteValue, 135.0f);
    EXPECT_EQ(rows[6].SPValue, (Vector3Int{7, 0, 0}));
    EXPECT_FLOAT_EQ(rows[6].NoteValue, 0.5f);
    EXPECT_EQ(rows[7].SPValue.x, 3);
    EXPECT_EQ((*read)[2].MidiDatas[0].SEID, std::vector<int>{4});
}

TEST_F(MidiNoteChartTextTest, AFiveFieldHeaderReadsAsSaveModeZero) {
    // The sixth header field, the save mode, is optional; leaving it out must not fail the read.
    const MidiTrack::Read read = MidiTrack::NoteTextToMidiTracks("120|480|4|S|C\n#1\n1|0|1|0|5\n");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ((*read)[0].SaveMode, 0);
}

TEST_F(MidiNoteChartTextTest, DialectTwoTakesEveryFieldFromTheFifthAsASoundId) {
    // Both underscore forms are in this record: value 2.5 with special value 3, and sound id 9
    // with the time 0.5.
    const std::string record = "120|480|4|S|C\n#1\n1|0|1|2.5_3|7|9_0.5\n";
    const MidiTrack::Read full = MidiTrack::NoteTextToMidiTracks(record);
    ASSERT_TRUE(full) << full.error;
    EXPECT_EQ((*full)[0].MidiDatas[0].SEID, (std::vector<int>{7, 9}));
    EXPECT_EQ((*full)[0].MidiDatas[0].SETime, std::vector<float>{0.5f});
    EXPECT_FLOAT_EQ((*full)[0].MidiDatas[0].NoteValue, 2.5f);
    EXPECT_EQ((*full)[0].MidiDatas[0].SPValue.x, 3);
    // The same record fails in dialect 2, while the next one, without underscores, reads.
    EXPECT_FALSE(MidiTrack::NoteTextToMidiTracks2(record));
    const MidiTrack::Read two = MidiTrack::NoteTextToMidiTracks2("120|480|4|S|C\n#1\n1|0|1|2.5|7|9|11\n");
    ASSERT_TRUE(two) << two.error;
    EXPECT_EQ((*two)[0].MidiDatas[0].SEID, (std::vector<int>{7, 9, 11}));
    EXPECT_EQ((*two)[0].MidiDatas[0].SPValue.x, 0);
}

TEST_F(MidiNoteChartTextTest, ASoundFieldBeforeTheLastCarriesNoTimes) {
    // Times belong to the last sound field; on the 7, with a 9 after it, they make the whole text
    // fail.
    EXPECT_FALSE(MidiTrack::NoteTextToMidiTracks("120|480|4|S|C\n#1\n1|0|1|0|7_0.5|9\n"));
    // The ticks per beat must be a whole number, so 480.5 is refused although the row is fine.
    EXPECT_FALSE(MidiTrack::NoteTextToMidiTracks("120|480.5|4|S|C\n#1\n1|0|1|0|7\n"));
    EXPECT_FALSE(MidiTrack::NoteTextToMidiTracks("120|480|4|S\n#1\n1|0|1|0|7\n"));
}

TEST_F(MidiNoteChartTextTest, DialectThreeGivesEachRowTheNotesIdAndNoThirdSection) {
    const std::vector<PlacedNote> notes = EveryKind();
    const std::string text =
        MidiTrack::NoteToString3(notes, {NoteOf(3, 100, NoteType::Double, 42)}, 120, 480, 4, "S", "C");
    EXPECT_EQ(text.substr(0, text.find('\n')), "120|480|4|S|C");
    // The columns are ordered differently here: the note's id 42 comes third, before type 2 and
    // value 1. Reading this text as the full form would take the id for a type.
    EXPECT_NE(text.find("\n#2\n3|100|42|2|1\n"), std::string::npos);
    const MidiTrack::Read read = MidiTrack::NoteTextToMidiTracks3(text);
    ASSERT_TRUE(read) << read.error;
    // The writer takes only two lists, so no section can come back for a third.
    ASSERT_EQ(read->size(), 2u);
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ((*read)[0].MidiDatas[i].SEID, std::vector<int>{notes[i].ID});
    EXPECT_EQ((*read)[0].MidiDatas[6].SPValue.x, 7);
}

TEST_F(MidiNoteChartTextTest, TheOlderTextAsMidiRowsKeepsTheSpecialValue) {
    // The older text has no field for sound ids, but it does hold the special values that the
    // checks below look for.
    const std::string older = BasisTrack::NoteToString(EveryKind(), {}, {}, 150, "S", "C", 0.5f);
    const MidiTrack::Read read = BasisTrack::NoteTextToMidiTracks(older);
    ASSERT_TRUE(read) << read.error;
    EXPECT_FLOAT_EQ((*read)[0].BPM, 150.0f);
    EXPECT_EQ((*read)[0].SongName, "S");
    EXPECT_EQ((*read)[0].MidiDatas[6].SPValue.x, 7);
    EXPECT_EQ((*read)[0].MidiDatas[7].SPValue.x, 3);
    // The rows stay without sound ids instead of taking the note's id, unlike those of dialect 3.
    for (const MidiNoteData_Edit& row : (*read)[0].MidiDatas)
        EXPECT_TRUE(row.SEID.empty());
}

TEST_F(MidiNoteChartTextTest, ARowOfAPlacedNoteTakesTypeAndValueByTheNotesType) {
    const std::vector<PlacedNote> notes = EveryKind();
    // Pairs of row type and value, in the order of EveryKind. The row types are not simply the
    // index: the last two notes give 11 and 12.
    const std::vector<std::pair<int, float>> expected = {{0, 0.0f},  {1, 0.0f}, {2, 1.0f},  {3, 135.0f},
                                                         {4, 1.25f}, {5, 0.0f}, {11, 0.5f}, {12, 2.0f}};
    for (size_t i = 0; i < notes.size(); ++i) {
        const MidiNoteData_Edit row(notes[i]);
        EXPECT_EQ(row.Type, expected[i].first);
        EXPECT_FLOAT_EQ(row.NoteValue, expected[i].second);
        // A row built straight from a note leaves the special value at zero, even for the two
        // notes whose texts carry 7 and 3.
        EXPECT_EQ(row.SPValue, Vector3Int{});
        EXPECT_EQ(row.bar, 0);
    }
    // The type value 9 falls back to row type 1.
    EXPECT_EQ(MidiNoteData_Edit(NoteOf(1, 0, static_cast<NoteType>(9))).Type, 1);
}

// Older text -> notes -> MIDI-note text -> notes -> older text, in every dialect: each text read
// through the notes writes itself again.
TEST_F(MidiNoteChartTextTest, RoundTripsThroughTheNotesInEveryDialect) {
    // Both extra lists are filled so that a swapped or lost section would show in the compared
    // texts.
    const std::vector<PlacedNote> falling = {NoteOf(1.75f, 120, NoteType::HoldNote, 9),
                                             NoteOf(3.0f, 140, NoteType::Normal, 10)};
    const std::vector<PlacedNote> background = {NoteOf(2.0f, 40, NoteType::Normal, 11)};
    const std::string older = BasisTrack::NoteToString(EveryKind(), falling, background, 132, "S", "C", 1.0f);

    const MidiTrack::Read rows = BasisTrack::NoteTextToMidiTracks(older);
    ASSERT_TRUE(rows) << rows.error;
    const auto notes = ChartConversion::NotesOf(*rows);
    // One list comes back per section, in section order; the three are passed on by index.
    ASSERT_EQ(notes.size(), 3u);
    // Texts are compared instead of notes: a field lost or changed on the way would make the
    // second text differ from the first.
    EXPECT_EQ(BasisTrack::NoteToString(notes[0], notes[1], notes[2], 132, "S", "C", 1.0f), older);

    const std::string full = MidiTrack::NoteToString(notes[0], notes[1], notes[2], 132, 480, 4, "S", "C", 0);
    const MidiTrack::Read fullRead = MidiTrack::NoteTextToMidiTracks(full);
    ASSERT_TRUE(fullRead) << fullRead.error;
    const auto fullNotes = ChartConversion::NotesOf(*fullRead);
    EXPECT_EQ(MidiTrack::NoteToString(fullNotes[0], fullNotes[1], fullNotes[2], 132, 480, 4, "S", "C", 0),
              full);
    // Going through the full form must lose nothing that the older text can hold, so the very
    // first text has to come out again.
    EXPECT_EQ(BasisTrack::NoteToString(fullNotes[0], fullNotes[1], fullNotes[2], 132, "S", "C", 1.0f), older);

    // This dialect has no place for the background list, so its round trip starts from the notes
    // themselves and compares only with its own text.
    const std::string third = MidiTrack::NoteToString3(EveryKind(), falling, 132, 480, 4, "S", "C");
    const MidiTrack::Read thirdRead = MidiTrack::NoteTextToMidiTracks3(third);
    ASSERT_TRUE(thirdRead) << thirdRead.error;
    const auto thirdNotes = ChartConversion::NotesOf(*thirdRead);
    EXPECT_EQ(MidiTrack::NoteToString3(thirdNotes[0], thirdNotes[1], 132, 480, 4, "S", "C"), third);

    // Dialect 2 is only read: a text of sound ids without times reads the same notes back.
    const std::string second = "132|480|4|S|C\n#1\n0.5|-100|0|0|39|40\n";
    const MidiTrack::Read secondRead = MidiTrack::NoteTextToMidiTracks2(second);
    ASSERT_TRUE(secondRead) << secondRead.error;
    const auto secondNotes = ChartConversion::NotesOf(*secondRead);
    // ListNoteToString writes the rows alone, without header or section heading, so the result
    // equals the record line of the input.
    EXPECT_EQ(MidiTrack::ListNoteToString(secondNotes[0]), "0.5|-100|0|0|39|40");
}

TEST_F(MidiNoteChartTextTest, TheTrackDataLoadersReadTheFullForm) {
    // The path is built from the loader's arguments: "B" gives the folder and the prefix, 3
    // becomes the two digits 03, and the last argument 2 becomes D2.
    devtools_test::WriteFile(folder / "TrackData_B" / "B_TrackData03_D2.txt",
                             "1|480|4|S|C|1\n#1\n1|0|1|0|5\n");
    std::optional<std::vector<MidiTrack>> read = MidiTrack::LoadStreamingTracks("B", 3, 0, 2);
    ASSERT_TRUE(read);
    // A save mode of 1 can only come from the sixth header field, so the loader did read the full
    // form.
    EXPECT_EQ((*read)[0].SaveMode, 1);
    // Only the D2 file was written; asking for D1 gives an empty result.
    EXPECT_FALSE(MidiTrack::LoadStreamingTracks("B", 3, 0, 1));
    EXPECT_FALSE(MidiTrack::LoadResourcesTracks("", 3, 0, 1));
}

}  // namespace
