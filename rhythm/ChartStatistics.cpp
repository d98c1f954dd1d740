/*
 * Counts rows by type in one pass over both lists, then derives the figures from the counters. The
 * order of the last steps matters: CalDiff reads the counters and the time span in [1], and [3] is
 * made from its result in [2].
 */
#include "rhythm/ChartStatistics.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "rhythm/HoldTicks.h"
#include "rhythm/NoteKinds.h"

ChartStatistics::Stats ChartStatistics::TrackStat(const BRIMTrackData& track) {
    Stats stats{};
    float earliest = 999.0f;
    float latest = 0.0f;
    const std::span<const FreeWordData_Edit> tempoRows(track.BPMNoteDatas);
    auto count = [&](const FreeWordData_Edit& row) {
        // The time span takes in rows of every type, even those no counter takes. Without rows it
        // ends as 0 - 999 = -999, for which CalDiff gives 0.
        earliest = std::min(earliest, row.time);
        latest = std::max(latest, row.time);
        switch (static_cast<NoteType>(row.Type)) {
            case NoteType::DragNote:
                stats[4] += 1.0f;
                break;
            case NoteType::Normal:
                stats[5] += 1.0f;
                break;
            case NoteType::Double:
                stats[6] += 1.0f;
                break;
            case NoteType::ArrowNote:
                stats[7] += 1.0f;
                break;
            case NoteType::HoldNote:
                stats[8] += 1.0f;
                stats[9] +=
                    static_cast<float>(HoldTicks::Count(row.time, row.NoteValue, track.BPM, tempoRows));
                break;
            case NoteType::BigNote:
                stats[10] += 1.0f;
                break;
            default:
                break;
        }
    };
    for (const auto& row : track.FallNoteDatas)
        count(row);
    for (const auto& row : track.NoteDatas)
        count(row);
    // Holds enter through their ticks in [9], not their rows in [8]: one hold of 5 ticks adds 5.
    stats[0] = stats[4] + stats[5] + stats[6] + stats[7] + stats[9] + stats[10];
    stats[1] = latest - earliest;
    // A density of 1.25 doubles to 2.5, which rounds to 2 and makes [3] 2.5.
    stats[2] = CalDiff(stats);
    // nearbyint rounds halves to even in the default rounding mode.
    stats[3] = std::nearbyint(2.0f * stats[2]) + 0.5f;
    return stats;
}

float ChartStatistics::CalDiff(const Stats& stats) {
    if (!(stats[1] > 0.0f))
        return 0.0f;
    return (stats[10] + 0.5f * stats[4] + stats[5] + stats[6] + 2.0f * stats[7] + 3.0f * stats[8]) / stats[1];
}
