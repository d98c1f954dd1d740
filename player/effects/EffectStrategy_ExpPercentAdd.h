#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 3: on match, the experience x (1 + value1 / 100), floored, at the start and at the finish.
class EffectStrategy_ExpPercentAdd : public IEffectStrategy {
public:
    void OnMissionStart(int work, int value1, int value2, EffectMathData& data) override;
    void OnMissionFinish(int work, int value1, int value2, EffectMathData& data) override;
};
