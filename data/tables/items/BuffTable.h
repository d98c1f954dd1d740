/*
 * Serves effect rows by id and names the numbers their effect and work-type columns hold.
 */
#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/BuffData.h"

// The effect rows of festivals. Effect kinds are numbered as in ItemTable, under other names.
class BuffTable : public StandardTable<BuffData, int> {
public:
    // No effect is -1, not 0: a row whose effect column is absent keeps the default 0, which reads
    // as AttributeValueAdd.
    static constexpr int EffectType_None = -1;
    static constexpr int EffectType_AttributeValueAdd = 0;
    static constexpr int EffectType_AttributePercentAdd = 1;
    static constexpr int EffectType_CostStaminaReduce = 2;
    static constexpr int EffectType_ExpPercentAdd = 3;
    static constexpr int EffectType_WorkTimeReduce = 4;
    static constexpr int EffectType_DropRateAdd = 5;
    static constexpr int EffectType_DropBonus = 6;
    static constexpr int EffectType_ConditionReduce = 7;
    static constexpr int EffectType_FestivalUp = 8;
    static constexpr int EffectType_MoneyCostPercentReduce = 9;

    // Here 0 stands for all work, so a default work type is the widest, not an empty one.
    static constexpr int WorkType_All = 0;

    BuffTable() : StandardTable("BuffTable", "GData/BuffDataGroup", &BuffData::Id) {}
};
