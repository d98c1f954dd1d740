#pragma once

#include <string>
#include <utility>
#include <vector>

// One event of a MIDI event listing: a note (its pitch name) or a tempo change (pitch "A -1", its
// new tempo), placed by bar, beat and tick, in beats from the start and in seconds.
struct MidiData_Original {
    std::string pitch;
    float time = 0.0f;
    int bar = 0;
    int beat = 0;
    int division = 1;
    // The new tempo of a tempo event; the song's base tempo for a note.
    float bpm = 100.0f;
    float TotalBeat = 0.0f;

    using Meters = std::vector<std::pair<float, float>>;

    // The absolute time with one meter at NewBPM.
    void TimeReset(int beatMax, int Division, float NewBPM);
    // Relative to a tempo event when this one lies after it, else as above.
    void TimeReset(int beatMax, int Division, float NewBPM, const MidiData_Original& OrgBPM);
    // The absolute time with several meters at NewBPM.
    void TimeReset(const Meters& MultipleBeat, int Division, float NewBPM,
                   const std::vector<int>& MultipleBeatTotalbar);
    void TimeReset(const Meters& MultipleBeat, int Division, float NewBPM,
                   const std::vector<int>& MultipleBeatTotalbar, const MidiData_Original& OrgBPM);
};
