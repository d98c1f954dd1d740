#pragma once

#include <cmath>

// How the sheet writes a chart's level: negative for no chart, a fraction of 0.6 or more for a
// "plus" level.
class SongChartLevel {
public:
    static bool Exists(float level) { return level >= 0.0f; }
    static bool IsPlus(float level) {
        const float whole = std::floor(level);
        // The sheet's floats carry x.6 as slightly less than 0.6 above the whole part.
        return level - whole >= 0.6f - 1e-4f;
    }
    static int WholeLevel(float level) { return static_cast<int>(std::floor(level)); }
};
