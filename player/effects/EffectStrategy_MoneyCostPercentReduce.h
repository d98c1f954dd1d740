#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 9: on match, every money entry of the consumed items x (1 - value1 / 100), floored.
class EffectStrategy_MoneyCostPercentReduce : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
};
