#pragma once

#include <memory>

#include "player/effects/EffectMathData.h"

// One kind of work effect. Each row of props, equipment and festival buffs names a work code and two
// effects (a then b), each a type and two values; the type's strategy changes the work's numbers at its
// start and at its finish. Strategies hold no state.
class IEffectStrategy {
public:
    static constexpr int Work_Any = 0;
    static constexpr int Work_BuildingUpgrade = 1;
    static constexpr int Work_Collect = 2;
    static constexpr int Work_Hunt = 3;
    static constexpr int Work_AreaExplore = 4;
    static constexpr int Work_Festival = 5;

    virtual ~IEffectStrategy() = default;

    // A new strategy for the type; EffectStrategy_None for a type outside 0 to 9.
    static std::unique_ptr<IEffectStrategy> GetEffectStrategy(int effectType);
    // Whether an effect coded for `work` applies to the data's kind of work.
    static bool IsWorkMatch(int work, const EffectMathData& data);

    virtual void OnMissionStart(int work, int value1, int value2, EffectMathData& data);
    virtual void OnMissionFinish(int work, int value1, int value2, EffectMathData& data);
};
