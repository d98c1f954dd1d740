#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rhythm/BasisTrackData.h"
#include "tools/dev/chart/BasisNoteData_Edit.h"
#include "tools/dev/chart/ChartRead.h"
#include "tools/dev/chart/MidiTrack.h"
#include "tools/dev/chart/PlacedNote.h"

// One section of the older chart text, with the text's writer, reader and loaders.
//
// The text: header tempo | song | composer | grid offset; then sections, each a marker line ("#1",
// "#2", and "#3" only when the third list has notes) and one record line of records
// time | coordinate | type | value joined by ",". The value is "1" on EX, the arrow angle, the hold
// length, the hold length "_" special value on show notes, else "0".
class BasisTrack {
public:
    std::string SongName;
    std::string Compose;
    float Length = 0.0f;
    float BPM = 0.0f;
    float GridOffset = 0.0f;
    // The tempo section of a converted MIDI chart.
    bool isBPMTrack = false;
    std::vector<BasisNoteData_Edit> MidiDatas;
    // An empty chart header; nothing here fills or reads it.
    BasisTrackData TrackData;

    using Notes = std::vector<PlacedNote>;
    using Read = ChartRead<std::vector<BasisTrack>>;
    static constexpr const char* MissingPathLog = "無資料-path:";

    // Names are written trimmed, with "|" and line breaks as blanks, so they read back as written.
    static std::string NoteToString(const Notes& N1, const Notes& N2, const Notes& N3, float bpm,
                                    std::string_view songName, std::string_view compose, float GridOffset);
    // Reads every text NoteToString writes: an empty first section, and a show note's value (its
    // special value is checked; the row has no place for it, the MIDI-note reader keeps it).
    static Read NoteTextToBasisTrack(std::string_view text);
    // The same text as MIDI-note rows: tempo and names from the header, the special value kept, no
    // sound id.
    static MidiTrack::Read NoteTextToMidiTracks(std::string_view text);

    // "BasisTrack/[game_]BasisTrack<id>[_Ch c][_D d]" and
    // "<streaming>/BasisTrack[_game]/[game_]BasisTrack<id>[_Ch c][_D d].txt".
    static std::optional<std::vector<BasisTrack>> LoadResourcesTracks(std::string_view gameName, int Id,
                                                                      int chapter, int diff);
    static std::optional<std::vector<BasisTrack>> LoadStreamingTracks(std::string_view gameName, int Id,
                                                                      int chapter, int diff);
    // The same files read as MIDI-note rows; the streaming form looks in "BasisTrack[game_]/".
    static std::optional<std::vector<MidiTrack>> LoadResourcesMidiTracks(std::string_view gameName, int Id,
                                                                         int chapter, int diff);
    static std::optional<std::vector<MidiTrack>> LoadStreamingMidiTracks(std::string_view gameName, int Id,
                                                                         int chapter, int diff);

    // ---- the MIDI data file (BasisTrack_Convert.cpp) ----
    // As MidiTrack::LoadMidiTracks, always converting with beat times, into older rows.
    static std::optional<std::vector<BasisTrack>> LoadTracks(int Id);
    static Read LoadTracks(std::string_view text);
};

// The special-track file "<streaming>/EditSPTrack/EditSPTrack<id>.txt": one note time per line, read
// as normal notes on the first lane.
class EditSPTrack {
public:
    std::vector<BasisNoteData_Edit> TrackData;

    static std::optional<EditSPTrack> LoadTrack(int Id);
    static ChartRead<EditSPTrack> _LoadTrack(std::string_view text);
};
