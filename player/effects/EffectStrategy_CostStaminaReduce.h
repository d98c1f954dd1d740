#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 2: on match, the stamina cost x (1 - value1 / 100), floored.
class EffectStrategy_CostStaminaReduce : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
};
