/*
 * Turns lists of placed notes into chart text and reads chart text in three record layouts back
 * into sections. The three readers share ReadText, which gives the section splitter a header
 * reader and one row reader per layout; a ChartText::Error thrown on the way comes out as a failed
 * Read instead of an exception. The two loaders differ only in where the text comes from, and both
 * parse it in the full layout.
 */
#include "tools/dev/chart/MidiTrack.h"

#include "engine/base/Log.h"
#include "tools/dev/chart/ChartSectionReader.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/ChartTextFolder.h"
#include "tools/dev/chart/ChartWriting.h"

namespace {

using chart_text::NeedFields;
using chart_text::ReadValue;

// Ends with a separator, so the caller appends its third column directly; the two writers differ
// from that column on.
void AppendBase(std::string& text, const PlacedNote& note) {
    text += ChartText::FormatReal(note.musicTimeOrg);
    text += '|';
    text += ChartText::FormatReal(note.x);
    text += '|';
}

// Leaves the line open: NoteToString still adds the save mode as a sixth field, while
// NoteToString3 closes the line at once.
std::string Header5(float bpm, int division, int beat, std::string_view songName, std::string_view compose) {
    return ChartText::FormatReal(bpm) + "|" + std::to_string(division) + "|" + std::to_string(beat) + "|" +
           chart_text::HeaderName(songName) + "|" + chart_text::HeaderName(compose);
}

// The fields are indexed straight after NeedFields, so that call has to stay first.
MidiTrack HeaderSection(const std::vector<std::string_view>& header, bool withSaveMode) {
    NeedFields(header, 5);
    MidiTrack section;
    section.BPM = ChartText::Real(header[0], "the tempo");
    section.divisionMax = ChartText::Int(header[1], "the ticks per beat");
    section.beatMax = ChartText::Int(header[2], "the beats per bar");
    section.SongName = std::string(header[3]);
    section.Compose = std::string(header[4]);
    // A five-field header keeps the default save mode 0. Dialects 2 and 3 pass false, so a sixth
    // field is not read for them.
    if (withSaveMode && header.size() > 5)
        section.SaveMode = ChartText::Int(header[5], "the save mode");
    return section;
}

// The limit is tested before the push, so a row filled through here holds at most MaxSoundFields
// ids. The throw drops the whole text, not just this record, because it is caught in ReadText.
void AddSound(MidiNoteData_Edit& row, int id) {
    if (row.SEID.size() >= ChartText::MaxSoundFields)
        throw ChartText::Error("a record carries more than " + std::to_string(ChartText::MaxSoundFields) +
                               " sound ids");
    row.SEID.push_back(id);
}

// SPValue.x changes only when the field carries a special part; otherwise the row keeps its
// default.
void TakeValue(MidiNoteData_Edit& row, std::string_view field) {
    const chart_text::ValueField value = ReadValue(field);
    row.NoteValue = value.value;
    if (value.hasSpecial)
        row.SPValue.x = value.special;
}

// The last field is handled apart because it joins the final sound id with the sound times. For
// example "1.5|0|1|1|40|41_0.25_0.5" gives the ids 40 and 41 and the times 0.25 and 0.5.
MidiNoteData_Edit FullRow(const std::vector<std::string_view>& fields) {
    MidiNoteData_Edit row;
    row.time = ChartText::Real(fields[0], "a note time");
    row.Pos = ChartText::Real(fields[1], "a lane coordinate");
    row.Type = ChartText::Int(fields[2], "a note type");
    TakeValue(row, fields[3]);
    // Stops one short of the last field; with exactly five fields it does not run, and the only id
    // comes from the split below.
    for (size_t i = 4; i + 1 < fields.size(); ++i)
        AddSound(row, ChartText::Int(fields[i], "a sound id"));
    // The first part of the split is an id and the later ones are times, so the flag must outlive
    // the single callback calls.
    bool first = true;
    ChartText::Split(fields.back(), '_', [&](std::string_view part) {
        if (first) {
            AddSound(row, ChartText::Int(part, "a sound id"));
            first = false;
            return;
        }
        // Times have the same limit as ids but are counted separately.
        if (row.SETime.size() >= ChartText::MaxSoundFields)
            throw ChartText::Error("a record carries too many sound times");
        row.SETime.push_back(ChartText::Real(part, "a sound time"));
    });
    return row;
}

// Here the last field is an ordinary id like those before it, so sound times have no place in this
// layout.
MidiNoteData_Edit Dialect2Row(const std::vector<std::string_view>& fields) {
    MidiNoteData_Edit row;
    row.time = ChartText::Real(fields[0], "a note time");
    row.Pos = ChartText::Real(fields[1], "a lane coordinate");
    row.Type = ChartText::Int(fields[2], "a note type");
    TakeValue(row, fields[3]);
    for (size_t i = 4; i < fields.size(); ++i)
        AddSound(row, ChartText::Int(fields[i], "a sound id"));
    return row;
}

// The sound id stands before the type, the order NoteToString3 writes. A row gets exactly one id,
// so the limit in AddSound does not come into play.
MidiNoteData_Edit Dialect3Row(const std::vector<std::string_view>& fields) {
    MidiNoteData_Edit row;
    row.time = ChartText::Real(fields[0], "a note time");
    row.Pos = ChartText::Real(fields[1], "a lane coordinate");
    row.SEID.push_back(ChartText::Int(fields[2], "a sound id"));
    row.Type = ChartText::Int(fields[3], "a note type");
    TakeValue(row, fields[4]);
    return row;
}

// The row reader is a template parameter, so a new layout needs only its own row function and a
// public entry point.
template <typename ReadRow>
MidiTrack::Read ReadText(std::string_view text, bool withSaveMode, ReadRow readRow) {
    try {
        return MidiTrack::Read::Of(chart_text::ReadSections<MidiTrack>(
            text, 5, [withSaveMode](const auto& header) { return HeaderSection(header, withSaveMode); },
            readRow));
    } catch (const ChartText::Error& error) {
        return MidiTrack::Read::Failed(error.what());
    }
}

// Shared by both loaders, so a chart has the same base name as a resource and as a streaming file.
std::string TrackDataName(const ChartNameParts& parts) {
    return parts.prefix + "TrackData" + parts.id + parts.chapter + parts.difficulty;
}

}  // namespace

// The comma goes before each record except the first, so there is no trailing one, and an empty
// list gives an empty string.
std::string MidiTrack::ListNoteToString(const Notes& notes) {
    std::string text;
    bool first = true;
    for (const PlacedNote& note : notes) {
        if (!first)
            text += ',';
        first = false;
        AppendBase(text, note);
        text += std::to_string(note.Type_OutFormat());
        text += '|';
        text += note.NoteValue_OutFormat();
        // A note without sounds writes its ID in the sound column, so the record still has the
        // fifth field that FullRow takes as its last. Its SETime entries are not written.
        if (note.SEID.empty()) {
            text += '|';
            text += std::to_string(note.ID);
            continue;
        }
        for (int id : note.SEID) {
            text += '|';
            text += std::to_string(id);
        }
        // Times follow the last id directly with '_', which is the joined field FullRow splits
        // again.
        for (float time : note.SETime) {
            text += '_';
            text += ChartText::FormatReal(time);
        }
    }
    return text;
}

// Sections 1 and 2 are written even when empty, leaving a blank record line; section 3 appears
// only when it has notes.
std::string MidiTrack::NoteToString(const Notes& N1, const Notes& N2, const Notes& N3, float bpm,
                                    int division, int beat, std::string_view songName,
                                    std::string_view compose, int _SaveMode) {
    std::string text =
        Header5(bpm, division, beat, songName, compose) + "|" + std::to_string(_SaveMode) + "\n";
    text += "#1\n" + ListNoteToString(N1) + "\n#2\n" + ListNoteToString(N2) + "\n";
    if (!N3.empty())
        text += "#3\n" + ListNoteToString(N3) + "\n";
    return text;
}

// Writes only note.ID as the sound, so the SEID and SETime lists of a note do not reach this text.
std::string MidiTrack::NoteToString3(const Notes& N1, const Notes& N2, float bpm, int division, int beat,
                                     std::string_view songName, std::string_view compose) {
    std::string text = Header5(bpm, division, beat, songName, compose) + "\n";
    auto records = [&text](const Notes& notes) {
        bool first = true;
        for (const PlacedNote& note : notes) {
            if (!first)
                text += ',';
            first = false;
            AppendBase(text, note);
            text += std::to_string(note.ID);
            text += '|';
            text += std::to_string(note.Type_OutFormat());
            text += '|';
            text += note.NoteValue_OutFormat();
        }
        text += '\n';
    };
    text += "#1\n";
    records(N1);
    text += "#2\n";
    records(N2);
    return text;
}

MidiTrack::Read MidiTrack::NoteTextToMidiTracks(std::string_view text) {
    return ReadText(text, true, FullRow);
}

MidiTrack::Read MidiTrack::NoteTextToMidiTracks2(std::string_view text) {
    return ReadText(text, false, Dialect2Row);
}

MidiTrack::Read MidiTrack::NoteTextToMidiTracks3(std::string_view text) {
    return ReadText(text, false, Dialect3Row);
}

// A failed name, a missing text and a text that does not parse all give nothing, so the caller
// cannot tell them apart from the result.
std::optional<std::vector<MidiTrack>> MidiTrack::LoadResourcesTracks(std::string_view gameName, int Id,
                                                                     int chapter, int diff) {
    std::optional<ChartNameParts> parts = ChartTextFolder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    std::optional<std::string> text =
        ChartTextFolder::LoadResource("TrackData/" + TrackDataName(*parts), ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    return ChartTextFolder::Loaded(NoteTextToMidiTracks(*text));
}

std::optional<std::vector<MidiTrack>> MidiTrack::LoadStreamingTracks(std::string_view gameName, int Id,
                                                                     int chapter, int diff) {
    std::optional<ChartNameParts> parts = ChartTextFolder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    // folderPart selects the folder, while the file name repeats the name used for resources with
    // ".txt" added.
    const std::filesystem::path file = ChartTextFolder::StreamingAssets() /
                                       ("TrackData" + parts->folderPart) / (TrackDataName(*parts) + ".txt");
    std::optional<std::string> text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    return ChartTextFolder::Loaded(NoteTextToMidiTracks(*text));
}
