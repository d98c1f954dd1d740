/*
 * Computes an event's time in seconds, either from its bar, beat and tick or from its distance in
 * beats to a tempo event. The overloads with a tempo event need TotalBeat set on both events and
 * the tempo event's time already final.
 */
#include "tools/dev/chart/MidiData_Original.h"

#include <cmath>

namespace {

// The meter segment of a bar: the first whose successor starts after it, or the last.
size_t SegmentAfter(const MidiData_Original::Meters& meters, int bar) {
    // With meters at bars 1, 5 and 9, bar 4 gives 0, bar 5 gives 1 and bar 9 gives 2.
    for (size_t k = 0; k + 1 < meters.size(); ++k)
        if (meters[k + 1].first > static_cast<float>(bar))
            return k;
    return meters.empty() ? 0 : meters.size() - 1;
}

}  // namespace

void MidiData_Original::TimeReset(int beatMax, int Division, float NewBPM) {
    // Bars and beats count from 1, ticks from 0: bar 2, beat 3, tick 240 with 4 beats, 480 ticks
    // and 120 BPM is 6.5 beats, or 3.25 seconds.
    const float beats = static_cast<float>(beatMax) * (static_cast<float>(bar) - 1.0f) +
                        (static_cast<float>(beat) - 1.0f) +
                        static_cast<float>(division) / static_cast<float>(Division);
    time = 60.0f / NewBPM * beats;
}

void MidiData_Original::TimeReset(int beatMax, int Division, float NewBPM, const MidiData_Original& OrgBPM) {
    if (TotalBeat > OrgBPM.TotalBeat)
        time = OrgBPM.time + (TotalBeat - OrgBPM.TotalBeat) * 60.0f / OrgBPM.bpm;
    else
        TimeReset(beatMax, Division, NewBPM);
}

void MidiData_Original::TimeReset(const Meters& MultipleBeat, int Division, float NewBPM,
                                  const std::vector<int>& MultipleBeatTotalbar) {
    const size_t k = SegmentAfter(MultipleBeat, bar);
    // Entry k - 1 holds the beats before segment k; segment 0 has none before it.
    const float before = k == 0 || k > MultipleBeatTotalbar.size()
                             ? 0.0f
                             : 60.0f / NewBPM * static_cast<float>(MultipleBeatTotalbar[k - 1]);
    const auto& [start, perBar] =
        MultipleBeat.empty() ? std::pair<float, float>{1.0f, 4.0f} : MultipleBeat[k];
    const float within = std::trunc((static_cast<float>(bar) - start) * perBar);
    time = before + 60.0f / NewBPM *
                        (static_cast<float>(division) / static_cast<float>(Division) + within +
                         (static_cast<float>(beat) - 1.0f));
}

void MidiData_Original::TimeReset(const Meters& MultipleBeat, int Division, float NewBPM,
                                  const std::vector<int>& MultipleBeatTotalbar,
                                  const MidiData_Original& OrgBPM) {
    if (TotalBeat > OrgBPM.TotalBeat)
        time = OrgBPM.time + (TotalBeat - OrgBPM.TotalBeat) * 60.0f / OrgBPM.bpm;
    else
        TimeReset(MultipleBeat, Division, NewBPM, MultipleBeatTotalbar);
}
