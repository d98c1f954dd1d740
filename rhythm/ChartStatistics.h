#pragma once

#include <array>

#include "rhythm/BRIMTrackData.h"

// Figures of a chart document for the chart test scene, over its falling rows and then its note rows
// (the document's own tempo rows in document order give the hold ticks):
//   [0] counted notes: [4] + [5] + [6] + [7] + [9] + [10]
//   [1] latest time minus earliest time (earliest starts at 999, latest at 0)
//   [2] density (CalDiff)
//   [3] 2 × [2] rounded half to even, plus 0.5
//   [4] drag, [5] normal, [6] EX, [7] arrow rows, [8] hold rows, [9] their hold ticks, [10] big notes
class ChartStatistics {
public:
    using Stats = std::array<float, 11>;
    static Stats TrackStat(const BRIMTrackData& track);
    // ([10] + 0.5 [4] + [5] + [6] + 2 [7] + 3 [8]) / [1] when [1] > 0, else 0.
    static float CalDiff(const Stats& stats);
};
