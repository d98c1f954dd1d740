#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/ItemData.h"

// The inventory items by item id, with the effect-kind and work-type numbering of props and equipage.
class ItemTable : public StandardTable<ItemData, int> {
public:
    static constexpr int Map_Common = -1;

    // `typeid`: special items are held once for the whole account.
    static constexpr int Type_Special = 0;
    static constexpr int Type_Material = 1;
    static constexpr int Type_Props = 2;
    static constexpr int Type_Equipage = 3;

    static constexpr int Rare_Common = 1;
    static constexpr int Rare_Rare = 2;
    static constexpr int Rare_Epic = 3;
    static constexpr int Rare_Legend = 4;

    // How many fit in one storage slot when `maxcount` is 0.
    static constexpr int DefaultMaxCount = 99;

    static constexpr int EffectType_None = -1;
    static constexpr int EffectType_AttributeValueAdd = 0;
    static constexpr int EffectType_AttributePercentAdd = 1;
    static constexpr int EffectType_StaminaCostReduce = 2;
    static constexpr int EffectType_ExpAdd = 3;
    static constexpr int EffectType_WorkTimeReduce = 4;
    static constexpr int EffectType_AddProbabilityRewardMaterial = 5;
    static constexpr int EffectType_AddBonusRewardMaterial = 6;
    static constexpr int EffectType_ConditionReduce = 7;
    static constexpr int EffectType_FestivalEffectAdd = 8;
    static constexpr int EffectType_ReduceCostMoneyPercent = 9;

    static constexpr int WorkType_All = 0;
    static constexpr int WorkType_Ground = 1;
    static constexpr int WorkType_Water = 2;
    static constexpr int WorkType_Sky = 3;
    static constexpr int WorkType_Legend = 4;
    static constexpr int WorkType_Artificial = 5;
    static constexpr int WorkType_Collect = 6;

    ItemTable() : StandardTable("ItemTable", "GData/ItemDataGroup", &ItemData::Id) {}

    bool Contain(int id) const { return ContainsKey(id); }
    // True for an absent key or an item kept out of the gallery.
    bool IsHide(int id) const {
        const ItemData* row = GetData(id);
        return row == nullptr || row->Hide == -1;
    }
    // How many of the item fit in one storage slot.
    static int MaxCountOf(const ItemData& row) { return row.Maxcount == 0 ? DefaultMaxCount : row.Maxcount; }
};
