#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 0: attribute value2 (1 to 4, 5 for all four) += value1, at every start.
class EffectStrategy_AttributeValueAdd : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
};
