/*
 * Writes the older chart text from placed notes and reads it back, as basic rows or as MIDI-note
 * rows, and also reads a plain list of note times. The loaders share one path: build a resource or
 * file name, fetch the text, hand it to a static reader, and turn the reader's result into an
 * optional. Inside a reader a bad field throws ChartText::Error, which the reader catches itself,
 * so one bad record drops the sections already read as well. No state is kept between calls.
 */
#include "tools/dev/chart/BasisTrack.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "tools/dev/chart/ChartSectionReader.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/ChartTextFolder.h"
#include "tools/dev/chart/ChartWriting.h"

namespace {

using chart_text::HeaderFields;
using chart_text::NeedFields;
using chart_text::ReadValue;

// The comma goes in front of each record but the first, so there is no trailing separator. An
// empty list adds nothing and leaves the section's record line blank.
void AppendRecords(std::string& text, const BasisTrack::Notes& notes) {
    bool first = true;
    for (const PlacedNote& note : notes) {
        if (!first)
            text += ',';
        first = false;
        text += ChartText::FormatReal(note.musicTimeOrg);
        text += '|';
        text += ChartText::FormatReal(note.x);
        text += '|';
        text += std::to_string(note.Type_OutFormat());
        text += '|';
        text += note.NoteValue_OutFormat();
    }
}

// With prefix "A_", id "12" and no chapter or difficulty this gives "BasisTrack/A_BasisTrack12".
// There is no extension here, while FileName ends in ".txt"; the other name parts stand in the
// same order in both, which keeps the resource and the streaming file of a chart under one name.
std::string ResourcePath(const ChartNameParts& parts) {
    return "BasisTrack/" + parts.prefix + "BasisTrack" + parts.id + parts.chapter + parts.difficulty;
}

std::string FileName(const ChartNameParts& parts) {
    return parts.prefix + "BasisTrack" + parts.id + parts.chapter + parts.difficulty + ".txt";
}

using Folder = ChartTextFolder;

}  // namespace

std::string BasisTrack::NoteToString(const Notes& N1, const Notes& N2, const Notes& N3, float bpm,
                                     std::string_view songName, std::string_view compose, float GridOffset) {
    std::string text = ChartText::FormatReal(bpm) + "|" + chart_text::HeaderName(songName) + "|" +
                       chart_text::HeaderName(compose) + "|" + ChartText::FormatReal(GridOffset) + "\n";
    text += "#1\n";
    AppendRecords(text, N1);
    // The leading line break closes the record line of section 1. With N1 and N2 both empty the
    // body is "#1", a blank line, "#2", a blank line, so the second list keeps its number even
    // when the first has no notes.
    text += "\n#2\n";
    AppendRecords(text, N2);
    text += '\n';
    if (!N3.empty()) {
        text += "#3\n";
        AppendRecords(text, N3);
        text += '\n';
    }
    return text;
}

BasisTrack::Read BasisTrack::NoteTextToBasisTrack(std::string_view text) {
    try {
        return Read::Of(chart_text::ReadSections<BasisTrack>(
            text, 4,
            [](const std::vector<std::string_view>& header) {
                // This has to come before the lines that index the header up to field 3. The names
                // are copied into strings because the fields are only views and the section
                // outlives them.
                NeedFields(header, 4);
                BasisTrack section;
                section.BPM = ChartText::Real(header[0], "the tempo");
                section.SongName = std::string(header[1]);
                section.Compose = std::string(header[2]);
                section.GridOffset = ChartText::Real(header[3], "the grid offset");
                return section;
            },
            [](const std::vector<std::string_view>& fields) {
                // The row callback indexes fields 0 to 3 without a check of its own, so it depends
                // on the 4 passed to ReadSections; a change to the record layout must touch both.
                BasisNoteData_Edit row;
                row.time = ChartText::Real(fields[0], "a note time");
                row.Pos = ChartText::Real(fields[1], "a lane coordinate");
                row.Type = ChartText::Int(fields[2], "a note type");
                row.NoteValue = ReadValue(fields[3]).value;
                return row;
            }));
    } catch (const ChartText::Error& error) {
        // Only ChartText::Error becomes a failed read. Other exceptions, such as a failed
        // allocation, go on to the caller.
        return Read::Failed(error.what());
    }
}

MidiTrack::Read BasisTrack::NoteTextToMidiTracks(std::string_view text) {
    try {
        return MidiTrack::Read::Of(chart_text::ReadSections<MidiTrack>(
            text, 4,
            [](const std::vector<std::string_view>& header) {
                // One field fewer is needed than in NoteTextToBasisTrack, since this reader takes
                // the tempo and the names but not the grid offset.
                NeedFields(header, 3);
                MidiTrack section;
                section.BPM = ChartText::Real(header[0], "the tempo");
                section.SongName = std::string(header[1]);
                section.Compose = std::string(header[2]);
                return section;
            },
            [](const std::vector<std::string_view>& fields) {
                MidiNoteData_Edit row;
                row.time = ChartText::Real(fields[0], "a note time");
                row.Pos = ChartText::Real(fields[1], "a lane coordinate");
                row.Type = ChartText::Int(fields[2], "a note type");
                const chart_text::ValueField value = ReadValue(fields[3]);
                row.NoteValue = value.value;
                // Without a special part in the value field, SPValue keeps its default; only its x
                // is ever set from the text.
                if (value.hasSpecial)
                    row.SPValue.x = value.special;
                return row;
            }));
    } catch (const ChartText::Error& error) {
        return MidiTrack::Read::Failed(error.what());
    }
}

std::optional<std::vector<BasisTrack>> BasisTrack::LoadResourcesTracks(std::string_view gameName, int Id,
                                                                       int chapter, int diff) {
    // Names that give no parts end the load here, before a resource is looked up.
    std::optional<ChartNameParts> parts = Folder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    std::optional<std::string> text = Folder::LoadResource(ResourcePath(*parts), ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    // The returned optional has no room for the reader's error text, so callers can't tell an
    // unreadable chart from an absent one.
    return Folder::Loaded(NoteTextToBasisTrack(*text));
}

std::optional<std::vector<BasisTrack>> BasisTrack::LoadStreamingTracks(std::string_view gameName, int Id,
                                                                       int chapter, int diff) {
    std::optional<ChartNameParts> parts = Folder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    // With folderPart "_A", prefix "A_" and id "12" the path below the streaming folder is
    // "BasisTrack_A/A_BasisTrack12.txt".
    const std::filesystem::path file =
        ChartTextFolder::StreamingAssets() / ("BasisTrack" + parts->folderPart) / FileName(*parts);
    std::optional<std::string> text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    return Folder::Loaded(NoteTextToBasisTrack(*text));
}

std::optional<std::vector<MidiTrack>> BasisTrack::LoadResourcesMidiTracks(std::string_view gameName, int Id,
                                                                          int chapter, int diff) {
    std::optional<ChartNameParts> parts = Folder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    // The path is kept because it is used twice, for the lookup and at the end of the log message,
    // where LoadResourcesTracks passes a fixed message without it.
    const std::string path = ResourcePath(*parts);
    std::optional<std::string> text = Folder::LoadResource(path, std::string(MissingPathLog) + path);
    if (!text)
        return std::nullopt;
    return Folder::Loaded(NoteTextToMidiTracks(*text));
}

std::optional<std::vector<MidiTrack>> BasisTrack::LoadStreamingMidiTracks(std::string_view gameName, int Id,
                                                                          int chapter, int diff) {
    std::optional<ChartNameParts> parts = Folder::NameParts(gameName, Id, chapter, diff);
    if (!parts)
        return std::nullopt;
    // This form's folder carries the prefix ("BasisTrackA_"), where LoadStreamingTracks uses "_A".
    const std::filesystem::path file =
        ChartTextFolder::StreamingAssets() / ("BasisTrack" + parts->prefix) / FileName(*parts);
    std::optional<std::string> text =
        ChartTextFolder::LoadFile(file, std::string(MissingPathLog) + file.string());
    if (!text)
        return std::nullopt;
    return Folder::Loaded(NoteTextToMidiTracks(*text));
}

std::optional<EditSPTrack> EditSPTrack::LoadTrack(int Id) {
    const std::filesystem::path file = ChartTextFolder::StreamingAssets() / "EditSPTrack" /
                                       ("EditSPTrack" + ChartNameParts::IdPart(Id) + ".txt");
    std::optional<std::string> text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    return Folder::Loaded(_LoadTrack(*text));
}

// Blank lines are skipped and don't count as rows. An Error thrown in the callback leaves through
// ChartText::Lines to the catch below, so the partly filled track is dropped.
ChartRead<EditSPTrack> EditSPTrack::_LoadTrack(std::string_view text) {
    try {
        ChartText::CheckSize(text);
        EditSPTrack track;
        ChartText::Lines(text, [&](std::string_view line) {
            if (line.empty())
                return;
            // Tested before the row is added, so exactly MaxRows rows are accepted and the next
            // non-blank line fails the read.
            if (track.TrackData.size() >= ChartText::MaxRows)
                throw ChartText::Error("more than " + std::to_string(ChartText::MaxRows) + " rows");
            BasisNoteData_Edit row;
            row.time = ChartText::Real(line, "a note time");
            // The position has to be set: the row's default of 0 would be lane 5 (-100 + 20 * 5),
            // not the first lane.
            row.Pos = -100.0f;
            row.Type = 1;
            track.TrackData.push_back(row);
        });
        return ChartRead<EditSPTrack>::Of(std::move(track));
    } catch (const ChartText::Error& error) {
        return ChartRead<EditSPTrack>::Failed(error.what());
    }
}
