/*
 * Loads a MIDI data file as older rows, converting it first when it is still in its raw form. The
 * overload taking an id finds the file, has it converted if needed, loads it again and passes the
 * text to the overload taking a text, which only parses. Failures to read are logged by the id
 * overload and come back as nullopt.
 */
#include <string>

#include "engine/base/Log.h"
#include "tools/dev/chart/BasisTrack.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/ChartTextFolder.h"
#include "tools/dev/chart/ConvertedChartReader.h"

BasisTrack::Read BasisTrack::LoadTracks(std::string_view text) {
    try {
        return Read::Of(chart_text::ReadConverted<BasisTrack>(
            text, false,
            [](const chart_text::ConvertedHeader& header, bool tempo) {
                BasisTrack section;
                // The flag and the tempo must be in place before rows are read, because the row
                // callback chooses its form by isBPMTrack and divides by BPM.
                section.isBPMTrack = tempo;
                section.BPM = header.tempo;
                section.SongName = header.songName;
                section.Compose = header.compose;
                return section;
            },
            [](const BasisTrack& section, int index, const std::vector<std::string_view>& fields) {
                BasisNoteData_Edit row;
                row.time = ChartText::Real(fields[0], "a time");
                if (section.isBPMTrack) {
                    row.Pos = 200.0f;
                    row.Type = 4;
                    // A tempo row stores a factor of the section's tempo, not the tempo itself:
                    // 150 in a section with BPM 120 becomes 1.25.
                    row.NoteValue = ChartText::Real(fields[1], "a tempo") / section.BPM;
                } else {
                    // The lane comes from the section's index, not from the record, so the notes
                    // of one section all share a coordinate and their NoteValue stays 0.
                    row.Pos = MidiTrack::SectionCoordinate(index);
                    row.Type = 1;
                }
                return row;
            }));
    } catch (const ChartText::Error& error) {
        return Read::Failed(error.what());
    }
}

std::optional<std::vector<BasisTrack>> BasisTrack::LoadTracks(int Id) {
    const std::filesystem::path file = MidiTrack::MidiDataFile(Id);
    std::optional<std::string> text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    if (text->size() < 3) {
        engine::Log::Warning("The MIDI data file " + file.string() + " is too short to be a chart");
        return std::nullopt;
    }
    // A leading "BPM" marks the raw form; a file without it is taken as already converted and goes
    // straight to the parser.
    if (text->starts_with("BPM")) {
        ChartRead<std::string> converted = MidiTrack::ConvertMidiData(file, *text, false);
        if (!converted) {
            engine::Log::Warning(file.string() + ": " + converted.error);
            return std::nullopt;
        }
        engine::Log::Message(std::string(MidiTrack::ConvertedLog) + file.string());
        // The text held so far is still the raw one, so the file is loaded again after the
        // conversion and the parser below sees the converted form.
        text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
        if (!text)
            return std::nullopt;
    }
    Read sections = LoadTracks(*text);
    if (!sections) {
        engine::Log::Warning("The converted MIDI chart does not read: " + sections.error);
        return std::nullopt;
    }
    return std::move(*sections);
}
