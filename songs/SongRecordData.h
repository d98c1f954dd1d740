#pragma once

#include <array>

// The stored results of one song; entry 0 to 4 holds difficulty 1 to 5.
struct SongRecordData {
    static constexpr int ChartCount = 5;

    // Best score of the chart, 0 to 1,000,000.
    std::array<int, ChartCount> Score{};
    // Best completion mark: 0 none, 2 full combo, 3 all Perfect or Perfect+, 4 all Perfect+. Only rises.
    std::array<int, ChartCount> PlayTag{};
    // Most Perfect+ judgements in one play of the chart.
    std::array<int, ChartCount> Perfect_P{};

    friend bool operator==(const SongRecordData&, const SongRecordData&) = default;
};
