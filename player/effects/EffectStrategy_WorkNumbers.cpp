/*
 * Changes the stamina cost, experience, time factor, rewards, festival factor and money cost of
 * one work. The drop bonus and the festival effect apply to any work, while the others first ask
 * IsWorkMatch and leave the data alone on a mismatch. Results go straight back into the shared
 * EffectMathData, so a later effect builds on what an earlier one left.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/FloatText.h"
#include "player/effects/EffectStrategy_CostStaminaReduce.h"
#include "player/effects/EffectStrategy_DropBonus.h"
#include "player/effects/EffectStrategy_ExpPercentAdd.h"
#include "player/effects/EffectStrategy_FestivalUp.h"
#include "player/effects/EffectStrategy_MoneyCostPercentReduce.h"
#include "player/effects/EffectStrategy_WorkTimeReduce.h"

namespace {

constexpr int MoneyID = 100000;

float Percent(int value) {
    return static_cast<float>(value) / 100.0f;
}

// Floors after a single-precision product: 25 reduced by 10 percent is 22.5 and becomes 22.
int Scaled(int count, float factor) {
    return static_cast<int>(std::floor(static_cast<float>(count) * factor));
}

}  // namespace

void EffectStrategy_CostStaminaReduce::OnMissionStart(int work, int value1, int /*value2*/,
                                                      EffectMathData& data) {
    if (IsWorkMatch(work, data))
        data.CostStamina = Scaled(data.CostStamina, 1.0f - Percent(value1));
}

void EffectStrategy_ExpPercentAdd::OnMissionStart(int work, int value1, int /*value2*/,
                                                  EffectMathData& data) {
    if (IsWorkMatch(work, data))
        data.AddExp = Scaled(data.AddExp, 1.0f + Percent(value1));
}

void EffectStrategy_ExpPercentAdd::OnMissionFinish(int work, int value1, int value2, EffectMathData& data) {
    // Running both hooks on the same data compounds the gain: 100 with value1 50 becomes 150 at
    // the start and 225 at the finish.
    OnMissionStart(work, value1, value2, data);
}

void EffectStrategy_WorkTimeReduce::OnMissionStart(int work, int value1, int /*value2*/,
                                                   EffectMathData& data) {
    if (!IsWorkMatch(work, data))
        return;
    // The bound holds per effect, not for the sum: two effects of 30 take the factor from 1 to
    // 0.4.
    const float reduce = Percent(std::clamp(value1, 0, 30));
    data.TimeReducePercent -= reduce;
    engine::Log::Message("Skill Effect Percent:" + engine::FloatText::Format(reduce));
}

void EffectStrategy_DropBonus::OnMissionFinish(int /*work*/, int value1, int value2, EffectMathData& data) {
    if (value2 != 0 && value2 != -1) {
        // Appended without looking for an entry of the same item, so one item can appear twice.
        data.RewardItemList.emplace_back(value2, value1);
        return;
    }
    // Reaches entries added by earlier drop bonuses too, so the order of effects matters; an empty
    // list stays empty.
    for (ItemValueStateData& reward : data.RewardItemList)
        reward.Cnt += value1;
}

void EffectStrategy_FestivalUp::OnMissionFinish(int /*work*/, int value1, int /*value2*/,
                                                EffectMathData& data) {
    // Assigned rather than accumulated, so the last festival effect applied wins.
    data.FestivalUp = 1.0f + Percent(value1);
}

void EffectStrategy_MoneyCostPercentReduce::OnMissionStart(int work, int value1, int /*value2*/,
                                                           EffectMathData& data) {
    if (!IsWorkMatch(work, data))
        return;
    const float factor = 1.0f - Percent(value1);
    for (ItemValueStateData& need : data.NeedItems) {
        if (need.ID == MoneyID)
            need.Cnt = Scaled(need.Cnt, factor);
    }
}
