#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 6, at every finish: value2 (neither 0 nor -1) adds {value2, value1} to the extra rewards,
// otherwise value1 is added to every extra reward.
class EffectStrategy_DropBonus : public IEffectStrategy {
public:
    void OnMissionFinish(int work, int value1, int value2, EffectMathData& data) override;
};
