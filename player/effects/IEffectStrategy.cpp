/*
 * Turns effect type numbers into strategy objects, decides whether a work code covers the current
 * work, and supplies hooks that do nothing. A caller gets the strategy for a row's type and then
 * calls its start or finish hook with the row's work code and values. The factory does not filter
 * by work; strategies that depend on it call IsWorkMatch themselves.
 */
#include "player/effects/IEffectStrategy.h"

#include "player/effects/EffectStrategy_AttributePercentAdd.h"
#include "player/effects/EffectStrategy_AttributeValueAdd.h"
#include "player/effects/EffectStrategy_ConditionReduce.h"
#include "player/effects/EffectStrategy_CostStaminaReduce.h"
#include "player/effects/EffectStrategy_DropBonus.h"
#include "player/effects/EffectStrategy_DropRateAdd.h"
#include "player/effects/EffectStrategy_ExpPercentAdd.h"
#include "player/effects/EffectStrategy_FestivalUp.h"
#include "player/effects/EffectStrategy_MoneyCostPercentReduce.h"
#include "player/effects/EffectStrategy_None.h"
#include "player/effects/EffectStrategy_WorkTimeReduce.h"

// Each call allocates a new object owned by the caller, and the result is not null even for an
// unknown type, so it can be used unchecked. The number 7 is also held in
// EffectMathCondition::Effect_ConditionReduce; the two must stay equal.
std::unique_ptr<IEffectStrategy> IEffectStrategy::GetEffectStrategy(int effectType) {
    switch (effectType) {
        case 0:
            return std::make_unique<EffectStrategy_AttributeValueAdd>();
        case 1:
            return std::make_unique<EffectStrategy_AttributePercentAdd>();
        case 2:
            return std::make_unique<EffectStrategy_CostStaminaReduce>();
        case 3:
            return std::make_unique<EffectStrategy_ExpPercentAdd>();
        case 4:
            return std::make_unique<EffectStrategy_WorkTimeReduce>();
        case 5:
            return std::make_unique<EffectStrategy_DropRateAdd>();
        case 6:
            return std::make_unique<EffectStrategy_DropBonus>();
        case 7:
            return std::make_unique<EffectStrategy_ConditionReduce>();
        case 8:
            return std::make_unique<EffectStrategy_FestivalUp>();
        case 9:
            return std::make_unique<EffectStrategy_MoneyCostPercentReduce>();
        default:
            return std::make_unique<EffectStrategy_None>();
    }
}

bool IEffectStrategy::IsWorkMatch(int work, const EffectMathData& data) {
    switch (work) {
        case Work_Any:
            return true;
        case Work_AreaExplore:
            return data.WorkType == eWorkType::AreaExplore;
        case Work_BuildingUpgrade:
            return data.WorkType == eWorkType::BuildingUpgrade;
        case Work_Festival:
            return data.WorkType == eWorkType::Festival;
        case Work_Collect:
        // Both codes share one test, so an effect coded for collecting also applies to a HuntArea
        // work, and one coded for hunting to a MissionPoint work.
        case Work_Hunt:
            return data.WorkType == eWorkType::HuntArea || data.WorkType == eWorkType::MissionPoint;
        default:
            // An unknown code matches no work, so such an effect is dropped instead of applied
            // everywhere.
            return false;
    }
}

// The empty bodies let a strategy override just the hook it needs.
void IEffectStrategy::OnMissionStart(int /*work*/, int /*value1*/, int /*value2*/, EffectMathData& /*data*/) {
}

void IEffectStrategy::OnMissionFinish(int /*work*/, int /*value1*/, int /*value2*/,
                                      EffectMathData& /*data*/) {}
