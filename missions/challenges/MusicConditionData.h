#pragma once

#include <array>

// The concrete condition of a song challenge: which chart and what result. The grading tables give
// the threshold of each kind by a threshold index 0..20 (a higher index is stricter).
struct MusicConditionData {
    static constexpr int TableSize = 21;
    using Table = std::array<int, TableSize>;
    static constexpr Table AutoRankCond{2, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 8};
    static constexpr Table AutoScoreCond{600000, 650000, 700000, 750000, 800000, 825000, 850000,
                                         860000, 880000, 900000, 920000, 940000, 950000, 960000,
                                         970000, 980000, 985000, 990000, 995000, 998000, 1000000};
    static constexpr Table AutoComboCond{10, 12, 14, 16, 18, 20, 24, 26, 30, 35, 40,
                                         45, 50, 55, 60, 80, 85, 90, 95, 98, 100};
    static constexpr Table AutoPerfectCond{40, 45, 50, 55, 64, 66, 68, 70, 72, 75, 80,
                                           82, 84, 88, 90, 91, 92, 94, 96, 98, 100};
    static constexpr Table AutoGreatCond{70, 72, 75, 78, 80, 82, 84, 85, 86, 88, 90,
                                         91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
    static constexpr Table AutoGoodCond{40, 36, 32, 30, 28, 26, 20, 19, 18, 16, 14,
                                        12, 10, 9,  8,  5,  4,  3,  2,  1,  0};
    static constexpr Table AutoMissCond{26, 24, 22, 20, 18, 16, 14, 13, 12, 11, 10,
                                        8,  7,  6,  5,  3,  2,  2,  1,  1,  0};

    int CondDiff = 1;
    int CondType = 1;
    int CondValue1 = -1;
    int CondValue2 = 0;
    int CondValue3 = -1;

    MusicConditionData() = default;
    MusicConditionData(int condDiff, int condType, int condValue1, int condValue2, int condValue3)
        : CondDiff(condDiff),
          CondType(condType),
          CondValue1(condValue1),
          CondValue2(condValue2),
          CondValue3(condValue3) {}
    MusicConditionData(int condDiff, int condMode) : CondDiff(condDiff) { CondModeSet(condMode); }

    void Copy(const MusicConditionData& other) { *this = other; }
    // The kind (and the count measured) of a condition mode; a negative mode is drawn from 1..6.
    void CondModeSet(int condMode);
    // The threshold at index clamp(rare + 10 - abilityLv, 0, 20) of the kind's table.
    void CondValue1Adjust(int rare, int abilityLv);

    static int ThresholdIndex(int rare, int abilityLv);

    bool operator==(const MusicConditionData&) const = default;
};
