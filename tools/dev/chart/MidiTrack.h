#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/dev/chart/ChartRead.h"
#include "tools/dev/chart/MidiNoteData_Edit.h"
#include "tools/dev/chart/PlacedNote.h"

// One section of a MIDI-note chart text (the older chart text widened with sound ids): the header's
// tempo, ticks per beat, beats per bar, names and save mode, and its rows. Also the loaders of the
// "TrackData" files, the MIDI data conversion and the pitch names of the MIDI event listing.
//
// Full form: header tempo | ticks per beat | beats per bar | song | composer | save mode (a five-field
// header reads as save mode 0); sections "#1", "#2" and, with notes, "#3"; records
// time | coordinate | type | value[_special] | sound id ... | last sound id[_time ...].
// Dialect 2: a five-field header; records time | coordinate | type | value | sound id ... (no times).
// Dialect 3: a five-field header, sections "#1" and "#2"; records time | coordinate | id | type | value.
class MidiTrack {
public:
    std::string SongName;
    std::string Compose;
    float Length = 0.0f;
    float BPM = 0.0f;
    int beatMax = 0;
    // Meter changes (bar, beats per bar); the tempo section of a converted MIDI chart only.
    std::vector<std::pair<float, float>> MultipleBeat;
    // 1: beat times at the base tempo; 0: real times.
    int SaveMode = 0;
    int divisionMax = 0;
    bool isBPMTrack = false;
    std::vector<MidiNoteData_Edit> MidiDatas;

    using Notes = std::vector<PlacedNote>;
    using Read = ChartRead<std::vector<MidiTrack>>;

    static std::string NoteToString(const Notes& N1, const Notes& N2, const Notes& N3, float bpm,
                                    int division, int beat, std::string_view songName,
                                    std::string_view compose, int _SaveMode);
    // One list's record line, without its line feed.
    static std::string ListNoteToString(const Notes& notes);
    static std::string NoteToString3(const Notes& N1, const Notes& N2, float bpm, int division, int beat,
                                     std::string_view songName, std::string_view compose);

    static Read NoteTextToMidiTracks(std::string_view text);
    static Read NoteTextToMidiTracks2(std::string_view text);
    static Read NoteTextToMidiTracks3(std::string_view text);

    // "TrackData/[game_]TrackData<id>[_Ch c][_D d]" (resource) and
    // "<streaming>/TrackData[_game]/[game_]TrackData<id>[_Ch c][_D d].txt" (file), read in full form.
    // Missing: "無資料"; a bad text or game name: "檔案格式錯誤"; both give nothing.
    static std::optional<std::vector<MidiTrack>> LoadResourcesTracks(std::string_view gameName, int Id,
                                                                     int chapter, int diff);
    static std::optional<std::vector<MidiTrack>> LoadStreamingTracks(std::string_view gameName, int Id,
                                                                     int chapter, int diff);

    // ---- the MIDI data file (MidiTrack_Convert.cpp) ----
    static constexpr const char* ConvertedLog = "ConvertMidiData-OK:";
    // "<streaming>/MidiData/MidiData<id>.txt".
    static std::filesystem::path MidiDataFile(int Id);
    // Converts a MIDI event listing and writes the converted text over the file at `path` (a temporary
    // file renamed over it, so a failed write leaves the listing). Nothing (with the reason) when the
    // listing does not read or the file cannot be written.
    static ChartRead<std::string> ConvertMidiData(const std::filesystem::path& path, std::string_view text,
                                                  bool ConvertRealtime);
    // Loads the song's MIDI data file, converting a listing in place first (the callback gets 2 after a
    // real-time conversion, 1 after a beat-time one; a converted text gives the first section's save
    // mode). Nothing when the file is missing or does not read.
    static std::optional<std::vector<MidiTrack>> LoadMidiTracks(
        int Id, bool ConvertRealtime, const std::function<void(int)>& Convertcallback);
    // The reading step: the converted MIDI chart text into a tempo section (when line 1 is "#BPM") and
    // one section per non-empty note track on the lane of its index.
    static Read LoadMidiTracks(std::string_view text);
    // The coordinate of the note section at index i: 20 i - 100 up to 10, 20 i - 210 from 11, within
    // -100..100.
    static float SectionCoordinate(int index);

    // ---- pitch names (MidiTrack_Pitch.cpp) ----
    // "A -1" 0, "A#-1" 1, "B -1" 2, "C 7" 87, else 12 octave + 3 + the note's index ("C 3" 39).
    // Nothing for a name of fewer than two characters or whose octave is not a whole number.
    static std::optional<int> PitchToId(std::string_view Pitch);
    static std::string SEIdToString(int SEId);
    static std::string SEIdToFileName(int SEId);
};
