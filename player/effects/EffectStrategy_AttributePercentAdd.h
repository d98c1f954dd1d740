#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 1: attribute value2 = floor(attribute x (1 + value1 / 100)), at every start.
class EffectStrategy_AttributePercentAdd : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
};
