#pragma once

#include <array>

// The player's statistics over the song catalogue, index 0 for every difficulty together and d (1 to 5)
// for difficulty d.
struct SongRecordStats {
    std::array<long long, 6> TotalScore{};
    std::array<int, 6> UnlockedChartCount{};
    std::array<int, 6> TotalClear{};
    std::array<int, 6> TotalFullCombo{};
    std::array<int, 6> TotalFullPerfect{};
    std::array<float, 6> TotalTP{};
    // Entry k: the playable charts of each rank 0 to 8.
    std::array<std::array<int, 9>, 6> RankStats{};
    float NowRating = 0.0f;
};

// The player's song records as the rating widgets and the profile read them.
// Implemented over songs/ (SongRecordManager) by SongsSetup; registered in ScreenWidgetServices at
// start-up.
class ISongRecords {
public:
    virtual ~ISongRecords() = default;
    // The player's current rating.
    virtual float NowRating() = 0;
    // Recomputes the statistics and the rating, then gives them (nothing counted by default).
    virtual SongRecordStats RecomputeStats() {
        SongRecordStats stats;
        stats.NowRating = NowRating();
        return stats;
    }
    // The statistics as last computed.
    virtual SongRecordStats LastStats() { return RecomputeStats(); }
};
