#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 8, at every finish: the festival factor becomes 1 + value1 / 100.
class EffectStrategy_FestivalUp : public IEffectStrategy {
public:
    void OnMissionFinish(int work, int value1, int value2, EffectMathData& data) override;
};
