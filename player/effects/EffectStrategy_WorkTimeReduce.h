#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 4: on match, the time factor loses value1 (bounded to 0 to 30) percent.
class EffectStrategy_WorkTimeReduce : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
};
