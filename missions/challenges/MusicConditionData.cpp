/*
 * Turns a condition mode and a rarity into a concrete pass condition. CondModeSet picks the kind
 * and, where needed, the grade it counts; CondValue1Adjust then reads the threshold for that kind,
 * so it must run second. It can run again when the ability level changes, because it computes the
 * threshold afresh from rarity and level.
 */
#include "missions/challenges/MusicConditionData.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

void MusicConditionData::CondModeSet(int condMode) {
    // This draw covers 1..6 and keeps 4 as a mode of its own.
    if (condMode < 0)
        condMode = engine::Random::Range(1, 7);
    switch (condMode) {
        case 0:
            CondType = 1;
            break;
        case 2:
            CondType = 5, CondValue2 = 4;
            break;
        case 3:
            CondType = 5, CondValue2 = 3;
            break;
        case 4:
            CondType = 6, CondValue2 = 2;
            break;
        case 5:
            CondType = 6, CondValue2 = 1;
            break;
        case 6:
            CondType = 5, CondValue2 = 0;
            break;
        // Mode 1 and unknown modes ask for a total score.
        default:
            CondType = 2;
            break;
    }
}

int MusicConditionData::ThresholdIndex(int rare, int abilityLv) {
    // Rarity 3 at level 2 gives 11. Higher rarity raises the index and higher ability lowers it;
    // the clamp keeps it inside the tables.
    return std::clamp(rare + 10 - abilityLv, 0, TableSize - 1);
}

void MusicConditionData::CondValue1Adjust(int rare, int abilityLv) {
    const int i = ThresholdIndex(rare, abilityLv);
    const size_t at = static_cast<size_t>(i);
    // The bare index remains as the threshold for kinds and grades without a rule below.
    CondValue1 = i;
    engine::Log::Message("AbilityLv:" + std::to_string(abilityLv));
    engine::Log::Message("CondValue1:" + std::to_string(i));
    switch (CondType) {
        case 1:
            CondValue1 = AutoRankCond[at];
            break;
        case 2:
            CondValue1 = AutoScoreCond[at];
            break;
        case 3:
            CondValue1 = (i + 1) * (CondValue2 == 2 ? 50 : CondValue2 == 3 ? 40 : 30);
            break;
        case 4:
            // An upper limit, so it shrinks as the index grows: at index 10 the three forms give
            // 30, 40 and 20.
            CondValue1 = CondValue2 == 2 ? 3 * (20 - i) : CondValue2 == 3 ? 80 - 4 * i : 2 * (20 - i);
            break;
        case 5:
            // At index 5 or below the percentage condition becomes a score condition. CondType
            // itself changes, so later calls stay on score until CondModeSet runs again.
            if (i <= 5) {
                CondType = 2;
                CondValue1 = AutoScoreCond[at];
            } else if (CondValue2 == 0) {
                CondValue1 = AutoComboCond[at];
            } else if (CondValue2 == 3) {
                CondValue1 = AutoGreatCond[at];
            } else if (CondValue2 == 4) {
                CondValue1 = AutoPerfectCond[at];
            } else if (CondValue2 == 5) {
                CondValue1 = AutoPerfectCond[at] - 5;
            }
            break;
        case 6:
            if (CondValue2 == 1)
                CondValue1 = AutoMissCond[at];
            else if (CondValue2 == 2)
                CondValue1 = AutoGoodCond[at];
            else if (CondValue2 == 3)
                CondValue1 = AutoGoodCond[at] + 10;
            else if (CondValue2 == 4)
                CondValue1 = AutoGoodCond[at] + 30;
            break;
        default:
            break;
    }
}
