#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/dev/chart/ChartRead.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiData_Original.h"

// A MIDI event listing read into tracks of note events and one list of tempo events, each timed in
// beats and seconds: as beat times at the base tempo, or as real times that follow the tempo changes;
// and its converted MIDI chart text.
//
// The listing: line 0 "BPM x | <9 chars>division | <5 chars>beats[,bar,beats]... | song | composer";
// a "Track" line opens a note track (the line after it is skipped); inside a track, event lines of
// columns position (bar:beat:tick) | event name | - | value; "Tempo" (value "...=microseconds per
// beat"), "On Note" (value: six characters, then the pitch name), "(Off) Note", "Off Note" and
// "End of track". Positions carry over from line to line through the whole listing.
class MidiSong_Original {
public:
    static constexpr size_t MaxTracks = 1024;
    // The tempo events are put in order by the exchange procedure, quadratic at worst.
    static constexpr size_t MaxTempoEvents = 4096;
    // Bounds of the meter list, so the beat totals of its segments stay whole numbers.
    static constexpr float MaxBar = ChartText::MaxBar;
    static constexpr int MaxBeatsPerBar = ChartText::MaxBeatsPerBar;
    static constexpr int MaxDivision = 1 << 20;
    static constexpr size_t MaxMeterChanges = ChartText::MaxMeterChanges;
    static constexpr const char* NoTempoLog = "無任何 BPMTrack";
    static constexpr const char* MissLog = "miss:";

    std::string SongName;
    std::string Compose;
    float BPM = 120.0f;
    float Division = 480.0f;
    float beatMax = 4.0f;
    // (bar, beats per bar) of each meter segment; the first is (1, beatMax).
    MidiData_Original::Meters MultipleBeat;
    std::vector<std::vector<MidiData_Original>> Tracks;
    std::vector<MidiData_Original> BPMTrack;
    // 1: beat times at the base tempo; 0: real times.
    int SaveMode = 0;
    // For each segment k, the beats from the start to the start of segment k + 1.
    std::vector<int> MultipleBeatTotalbar;

    // The listing read and timed at the base tempo, or nothing with the reason.
    static ChartRead<MidiSong_Original> CreationMidiSong(std::string_view text);

    void TimeReset_MultipleBeat();
    void TimeReset_Realtime();
    std::string DataToString() const;

    void CalMultipleBeatTotalbar();
    float Tool_CalTotalBeat(int bar, int beat, int division) const;
    float Tool_CalTotalBeat(const MidiData_Original& data) const {
        return Tool_CalTotalBeat(data.bar, data.beat, data.division);
    }
    void RealtimeReset_SingleBeat();
    void RealtimeReset_MultipleBeat();

    // One event at a position: a note of the base tempo, or a tempo event of its own tempo.
    MidiData_Original SetMidiData(int bar, int beat, int division, std::string pitch) const;
    MidiData_Original SetMidiData(int bar, int beat, int division, std::string pitch, float _bpm) const;

    // 60,000,000 / microseconds, to two decimals, halves to even (500000 gives 120).
    static float TempoOf(float microseconds);

private:
    // Forward through the tempo events: each note after the first one it lies past.
    void RetimeNotesByTempo();
};
