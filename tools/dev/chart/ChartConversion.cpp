/*
 * Turns chart documents into lists of placed notes or older text, and turns sections read from
 * such text or from a converted MIDI chart back into documents. Going out, each row list becomes
 * one note list. Coming back, rows pass through RowOf, and LanesOf derives the lane layout from
 * the coordinates they use. Section order carries meaning in ChartOf, while ChartOfConverted puts
 * the rows of every note section on word lanes.
 */
#include "tools/dev/chart/ChartConversion.h"

#include <cmath>

#include "rhythm/LaneLayout.h"
#include "tools/dev/chart/BasisTrack.h"

namespace {

std::vector<PlacedNote> Notes(const std::vector<FreeWordData_Edit>& rows) {
    std::vector<PlacedNote> notes;
    notes.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FreeWordData_Edit& row = rows[i];
        PlacedNote note;
        note.musicTimeOrg = row.time;
        note.x = static_cast<float>(row.trackPos);
        // The ID is the index within this list, so it starts at 0 again for each of the three
        // lists and is not unique across a chart.
        note.ID = static_cast<int>(i);
        note.MyNoteType = static_cast<NoteType>(row.Type);
        // The older row has one value for two meanings: arrows take it as a whole-number angle,
        // with 45.9 cut to 45, and other types take it as the hold length.
        if (note.MyNoteType == NoteType::ArrowNote)
            note.ArrowNoteAngle = static_cast<int>(row.NoteValue);
        else
            note.HoldLength = row.NoteValue;
        note.SPValue = row.SPValue;
        notes.push_back(std::move(note));
    }
    return notes;
}

// Sections count from 0 here, so 1 is the second marker. Section 0 and those past 2 both give word
// lanes, in step with ChartOf, which puts their rows among the word rows.
TrackType SectionKind(size_t section) {
    switch (section) {
        case 1:
            return TrackType::Fall;
        case 2:
            return TrackType::BgWord;
        default:
            return TrackType::NoTip;
    }
}

}  // namespace

ChartConversion::NoteLists ChartConversion::NotesOf(const BRIMTrackData& chart) {
    NoteLists lists;
    lists.N1 = Notes(chart.NoteDatas);
    lists.N2 = Notes(chart.FallNoteDatas);
    lists.N3 = Notes(chart.BgNoteDatas);
    lists.leftOut = chart.BPMNoteDatas.size() + chart.NoUseNoteDatas.size() + chart.SpeedNoteDatas.size() +
                    chart.CheckLineDatas.size() + chart.CameraDatas.size();
    return lists;
}

std::string ChartConversion::OlderText(const BRIMTrackData& chart) {
    // The leftOut count isn't passed on; a caller who has to report dropped rows gets it from
    // NotesOf.
    const NoteLists lists = NotesOf(chart);
    return BasisTrack::NoteToString(lists.N1, lists.N2, lists.N3, chart.BPM, chart.SongName, chart.Compose,
                                    chart.GridOffset);
}

std::vector<std::vector<PlacedNote>> ChartConversion::NotesOf(const std::vector<MidiTrack>& sections) {
    std::vector<std::vector<PlacedNote>> lists;
    lists.reserve(sections.size());
    for (const MidiTrack& section : sections) {
        // A section without rows still gets its own empty list, so list indexes match section
        // indexes.
        std::vector<PlacedNote>& notes = lists.emplace_back();
        notes.reserve(section.MidiDatas.size());
        for (const MidiNoteData_Edit& row : section.MidiDatas)
            notes.push_back(PlacedNote::Of(row));
    }
    return lists;
}

FreeWordData_Edit ChartConversion::RowOf(const MidiNoteData_Edit& row) {
    FreeWordData_Edit record;
    record.time = row.time;
    // The cut is toward zero, so -59.5 becomes -59 and not -60.
    record.trackPos = static_cast<int>(std::trunc(row.Pos));
    record.Type = row.Type;
    record.NoteValue = row.NoteValue;
    record.SPValue = row.SPValue;
    return record;
}

std::vector<TrackType> ChartConversion::LanesOf(const std::vector<MidiTrack>& sections, bool wordsOnly) {
    std::vector<TrackType> lanes;
    std::vector<bool> taken;
    for (size_t s = 0; s < sections.size(); ++s) {
        for (const MidiNoteData_Edit& row : sections[s].MidiDatas) {
            // The coordinate is cut just as in RowOf, so the lane found here belongs to the
            // position the record will store. Rows skipped below merely ask for no lane; ChartOf
            // and ChartOfConverted still keep them.
            const std::optional<LaneLayout::LaneIndex> index = LaneLayout::IndexOf(std::trunc(row.Pos));
            // Lanes past a few hundred are no layout a chart of this game has.
            if (!index || index->lane < 0 || index->lane > 255)
                continue;
            const size_t lane = static_cast<size_t>(index->lane);
            if (lane >= lanes.size()) {
                // Both vectors grow together, and gaps stay NoUse: if lane 3 is the only one used,
                // the result has four entries and the first three are NoUse.
                lanes.resize(lane + 1, TrackType::NoUse);
                taken.resize(lane + 1, false);
            }
            // The first section to use a lane decides its type. When sections 0 and 1 both have
            // notes on a lane, it stays a word lane.
            if (!taken[lane]) {
                lanes[lane] = wordsOnly ? TrackType::NoTip : SectionKind(s);
                taken[lane] = true;
            }
        }
    }
    return lanes;
}

BRIMTrackData ChartConversion::ChartOf(const std::vector<MidiTrack>& sections, const Header& header,
                                       const std::optional<std::vector<TrackType>>& lanes) {
    BRIMTrackData chart;
    // A given layout is used as it is, even an empty one, and is not checked against the rows.
    chart.TrackTypeSetting = lanes ? *lanes : LanesOf(sections);
    chart.SongName = header.songName;
    chart.Compose = header.compose;
    chart.BPM = header.bpm;
    chart.beatMax = header.beatMax;
    chart.GridOffset = header.gridOffset;
    chart.Length = sections.empty() ? 0.0f : sections.front().Length;
    std::vector<FreeWordData_Edit>* lists[] = {&chart.NoteDatas, &chart.FallNoteDatas, &chart.BgNoteDatas};
    for (size_t s = 0; s < sections.size(); ++s) {
        // Sections past the third join the word rows instead of indexing beyond the three lists.
        std::vector<FreeWordData_Edit>& rows = *lists[s < 3 ? s : 0];
        for (const MidiNoteData_Edit& row : sections[s].MidiDatas)
            rows.push_back(RowOf(row));
    }
    return chart;
}

BRIMTrackData ChartConversion::ChartOfConverted(const std::vector<MidiTrack>& sections) {
    BRIMTrackData chart;
    std::vector<MidiTrack> notes;
    const MidiTrack* tempo = nullptr;
    for (const MidiTrack& section : sections) {
        if (section.isBPMTrack)
            tempo = &section;
        else
            notes.push_back(section);
    }
    // Word lanes are asked for because all note rows go to NoteDatas; by section, the second one
    // would get falling lanes.
    chart.TrackTypeSetting = LanesOf(notes, true);
    if (!sections.empty()) {
        const MidiTrack& first = sections.front();
        chart.SongName = first.SongName;
        chart.Compose = first.Compose;
        chart.BPM = first.BPM;
        chart.beatMax = first.beatMax;
        chart.SaveMode = first.SaveMode;
        chart.Length = first.Length;
    }
    for (const MidiTrack& section : notes)
        for (const MidiNoteData_Edit& row : section.MidiDatas)
            chart.NoteDatas.push_back(RowOf(row));
    if (tempo != nullptr) {
        // The size is taken after the note lanes are made and before the tempo lane is added, so
        // it is the new lane's index: with four note lanes, 0 to 3, the tempo lane is 4.
        const int lane = static_cast<int>(chart.TrackTypeSetting.size());
        chart.TrackTypeSetting.push_back(TrackType::BPM);
        for (const MidiNoteData_Edit& row : tempo->MidiDatas) {
            FreeWordData_Edit record;
            record.time = row.time;
            // The tempo row's own position is dropped for that of the lane just added, so row and
            // lane agree however many note lanes there are.
            record.trackPos = LaneLayout::Coordinate(lane);
            record.Type = 1;
            record.NoteValue = row.NoteValue;
            chart.BPMNoteDatas.push_back(record);
        }
    }
    return chart;
}
