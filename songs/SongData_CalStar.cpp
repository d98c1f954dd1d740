// The chart difficulty estimate: the average weighted note density, a bonus for long songs and a bonus
// for dense peaks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "rhythm/BRIMTrackData.h"
#include "rhythm/FreeWordData_Edit.h"
#include "songs/SongData.h"

namespace {

// The weight of a note kind; nothing for the kinds that carry none.
bool WeightOf(int type, float& weight) {
    // On false the weight is left untouched, and CalStar skips the row.
    switch (type) {
        case 0:
            weight = 0.5f;
            return true;
        case 1:
        case 5:
            weight = 1.0f;
            return true;
        case 2:
            weight = 0.85f;
            return true;
        case 3:
        case 4:
            weight = 3.0f;
            return true;
        default:
            return false;
    }
}

constexpr float LongSongFrom = 150.0f;
constexpr float LongSongSpan = 90.0f;
constexpr float WindowSeconds = 2.0f;
constexpr float PeakShare = 0.7f;
constexpr float PeakAllowance = 1.2f;

}  // namespace

float SongData::CalStar(const std::vector<FreeWordData_Edit>& rows) {
    const size_t n = rows.size();
    if (n == 0)
        return -1.0f;
    // The length is the time of the last row, not the largest time found, so the order of the rows
    // matters.
    const float T = rows.back().time;
    // Every row at the start (or a length that is no number): nothing to measure.
    if (!(T > 0.0f) || !std::isfinite(T))
        return 0.0f;

    std::vector<float> weights;
    weights.reserve(n);
    float S = 0.0f;
    for (const FreeWordData_Edit& row : rows) {
        float weight = 0.0f;
        if (WeightOf(row.Type, weight)) {
            weights.push_back(weight);
            S += weight;
        }
    }
    // The long-song bonus grows evenly from 0 at 150 seconds to 1 at 240: a chart of 195 seconds
    // gets 45 / 90 = 0.5.
    float B = 0.0f;
    if (T > LongSongFrom)
        B = std::min(1.0f, (T - LongSongFrom) / LongSongSpan);

    // A length of 10 gives L = 4 and windows ending at 2, 4, 6 and 8; the last stretch gets none.
    // The row index j runs on across windows, so no row is counted twice.
    const float L = T / WindowSeconds - 1.0f;
    std::vector<float> windows;
    size_t j = 0;
    for (int k = 0; static_cast<float>(k) < L; ++k) {
        float window = 0.0f;
        const float end = WindowSeconds * static_cast<float>(k) + WindowSeconds;
        while (j < n) {
            // Rows without a weight add nothing to weights, which can therefore be shorter than
            // rows; the size test keeps the index in range.
            if (rows[j].time > end || j >= weights.size()) {
                // Halving turns a two-second sum into a density per second, comparable with S / T.
                // The window that takes the last row never gets here and is halved below instead.
                window /= 2.0f;
                break;
            }
            window += weights[j];
            if (j == n - 1)
                window /= 2.0f;
            ++j;
        }
        windows.push_back(window);
    }
    const size_t m = windows.size();
    // Fewer than two windows: no peak to take.
    if (m < 2)
        return 0.0f;
    std::sort(windows.begin(), windows.end());
    float peakSum = 0.0f;
    int peakCount = 0;
    // The peak is the mean of the densest windows: with 10 of them the bound is 6.3, so the sorted
    // positions 7, 8 and 9 count.
    const float from = PeakShare * static_cast<float>(m - 1);
    for (size_t p = 0; p < m; ++p) {
        if (static_cast<float>(p) > from) {
            peakSum += windows[p];
            ++peakCount;
        }
    }
    const float P = peakCount > 0 ? peakSum / static_cast<float>(peakCount) : 0.0f;
    const float A = S / T + B;
    // The peak must exceed the average by more than 1.2 to add anything, and adds 1 at most: P = 4
    // and A = 2 give 0.8, an estimate of 2.8.
    const float E = std::clamp(P - A - PeakAllowance, 0.0f, 1.0f);
    const float estimate = A + E;
    return std::isfinite(estimate) ? estimate : 0.0f;
}

// The fall notes go behind the other notes without sorting, so when there are any, the last of
// them sets the length.
float SongData::CalStar(const BRIMTrackData& chart) {
    std::vector<FreeWordData_Edit> rows;
    rows.reserve(chart.NoteDatas.size() + chart.FallNoteDatas.size());
    rows.insert(rows.end(), chart.NoteDatas.begin(), chart.NoteDatas.end());
    rows.insert(rows.end(), chart.FallNoteDatas.begin(), chart.FallNoteDatas.end());
    return CalStar(rows);
}
