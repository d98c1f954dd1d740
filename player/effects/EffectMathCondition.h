#pragma once

#include "data/tables/tasks/SearchPointData.h"
#include "player/effects/EffectMathConditionData.h"

// Lowers the attribute requirements of a search point by the requirement-reducing effects (type 7)
// of the chosen prop, the piece worn on the current island and the island's festival. The factors
// stop at 0 (a requirement of 0 is met by everybody).
class EffectMathCondition {
public:
    EffectMathCondition() = delete;

    static constexpr int Effect_ConditionReduce = 7;

    static EffectMathConditionData GetEffectMathCondition(const SearchPointData& searchPoint, int CharID,
                                                          int selectPropsID);
};
