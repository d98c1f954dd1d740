/*
 * Converts a MIDI event listing into chart text on disk and reads converted text into sections.
 * The loader by id drives both: text starting with "BPM" is a listing, which is converted over its
 * own file, loaded again and then parsed, while other text is parsed directly. Conversion and
 * parsing report failures through ChartRead, which the loader turns into a warning and an empty
 * result.
 */
#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/TextFile.h"
#include "rhythm/MGTrackSetting.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/ChartTextFolder.h"
#include "tools/dev/chart/ConvertedChartReader.h"
#include "tools/dev/chart/MidiSong_Original.h"
#include "tools/dev/chart/MidiTrack.h"

std::filesystem::path MidiTrack::MidiDataFile(int Id) {
    return ChartTextFolder::StreamingAssets() / "MidiData" /
           ("MidiData" + ChartNameParts::IdPart(Id) + ".txt");
}

// Index 0 gives -100 and 10 gives 100; the second run starts between the first lanes, with 11 at
// 10, 12 at 30 and 15 at 90. From 16 on (110 before the clamp) the sections share the lane at 100.
float MidiTrack::SectionCoordinate(int index) {
    const int coordinate = index <= 10 ? 20 * index - 100 : 20 * index - 210;
    return static_cast<float>(std::clamp(coordinate, -100, 100));
}

// The order matters: read, retime, then format, so that the text holds the new times. SaveMode is
// set next to the matching retiming, and the two must stay in step because readers learn the time
// base from it.
ChartRead<std::string> MidiTrack::ConvertMidiData(const std::filesystem::path& path, std::string_view text,
                                                  bool ConvertRealtime) {
    ChartRead<MidiSong_Original> song = MidiSong_Original::CreationMidiSong(text);
    if (!song)
        return ChartRead<std::string>::Failed("the MIDI listing does not read: " + song.error);
    if (ConvertRealtime) {
        song->TimeReset_Realtime();
        song->SaveMode = 0;
    } else {
        song->TimeReset_MultipleBeat();
        song->SaveMode = 1;
    }
    std::string converted = song->DataToString();
    // Written beside the listing and renamed over it: a failed write leaves the listing as it was.
    engine::FileWriteResult written = engine::TextFile::WriteText(path, converted);
    if (!written)
        return ChartRead<std::string>::Failed("the converted chart was not written: " + written.error);
    return ChartRead<std::string>::Of(std::move(converted));
}

// The first callback builds a section from the header, the second builds a row for it. Both may
// throw ChartText::Error, which fails the whole read.
MidiTrack::Read MidiTrack::LoadMidiTracks(std::string_view text) {
    try {
        return Read::Of(chart_text::ReadConverted<MidiTrack>(
            text, true,
            [](const chart_text::ConvertedHeader& header, bool tempo) {
                MidiTrack section;
                section.isBPMTrack = tempo;
                section.BPM = header.tempo;
                section.beatMax = header.beatMax;
                section.divisionMax = header.division;
                section.SongName = header.songName;
                section.Compose = header.compose;
                // Only the tempo section carries the meters and the save mode; note sections keep
                // an empty list and 0.
                if (tempo) {
                    section.MultipleBeat = header.meters;
                    section.SaveMode = header.saveMode;
                }
                return section;
            },
            [](const MidiTrack& section, int index, const std::vector<std::string_view>& fields) {
                MidiNoteData_Edit row;
                row.time = ChartText::Real(fields[0], "a time");
                row.bar = ChartText::Int(fields[2], "a bar");
                row.beat = ChartText::Int(fields[3], "a beat");
                row.division = ChartText::Int(fields[4], "a tick");
                // The second column depends on the section: a tempo in the tempo section, a pitch
                // name in a note section.
                if (section.isBPMTrack) {
                    row.SEID.push_back(0);
                    row.Type = 4;
                    // The value is a ratio to the section's base tempo: 180 over a base of 120
                    // gives 1.5.
                    row.NoteValue = ChartText::Real(fields[1], "a tempo") / section.BPM;
                    row.Pos = static_cast<float>(MGTrackSetting::GetTrackPos(TrackType::BPM, 0));
                } else {
                    const std::optional<int> pitch = PitchToId(fields[1]);
                    if (!pitch)
                        throw ChartText::Error("\"" + std::string(fields[1].substr(0, 40)) +
                                               "\" is no pitch name");
                    row.SEID.push_back(*pitch);
                    // The lane comes from the section index and not from the pitch, so all notes
                    // of a section share one coordinate.
                    row.Pos = SectionCoordinate(index);
                    row.Type = 1;
                }
                return row;
            }));
    } catch (const ChartText::Error& error) {
        return Read::Failed(error.what());
    }
}

std::optional<std::vector<MidiTrack>> MidiTrack::LoadMidiTracks(
    int Id, bool ConvertRealtime, const std::function<void(int)>& Convertcallback) {
    const std::filesystem::path file = MidiDataFile(Id);
    std::optional<std::string> text = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
    if (!text)
        return std::nullopt;
    // Used for both freshly converted and already converted text, so a parse failure is logged the
    // same way on either path.
    auto read = [](const std::string& converted) -> std::optional<std::vector<MidiTrack>> {
        Read sections = LoadMidiTracks(converted);
        if (!sections) {
            engine::Log::Warning("The converted MIDI chart does not read: " + sections.error);
            return std::nullopt;
        }
        return std::move(*sections);
    };
    if (text->size() < 3) {
        engine::Log::Warning("The MIDI data file " + file.string() + " is too short to be a chart");
        return std::nullopt;
    }
    // ConvertRealtime matters only here; text that is already converted keeps the time base it was
    // saved with.
    if (text->starts_with("BPM")) {
        ChartRead<std::string> converted = ConvertMidiData(file, *text, ConvertRealtime);
        if (!converted) {
            engine::Log::Warning(file.string() + ": " + converted.error);
            return std::nullopt;
        }
        // Called once the file is written but before it is read back, so the callback can have run
        // even when this function returns nothing. An empty std::function would throw if called,
        // hence the test.
        if (Convertcallback)
            Convertcallback(ConvertRealtime ? 2 : 1);
        engine::Log::Message(std::string(ConvertedLog) + file.string());
        // Parses what is now on disk rather than the string held in converted.
        std::optional<std::string> again = ChartTextFolder::LoadFile(file, ChartText::MissingLog);
        if (!again)
            return std::nullopt;
        return read(*again);
    }
    std::optional<std::vector<MidiTrack>> sections = read(*text);
    // The emptiness test guards front(), which is undefined on an empty vector.
    if (sections && Convertcallback && !sections->empty())
        Convertcallback(sections->front().SaveMode);
    return sections;
}
