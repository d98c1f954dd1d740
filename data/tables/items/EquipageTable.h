/*
 * Serves equipage rows by item id and names the material and attribute numbers.
 */
#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/EquipageData.h"

// The abilities and effects of equipage items, keyed by the item id.
class EquipageTable : public StandardTable<EquipageData, int> {
public:
    static constexpr int MaterialType_WoodStone = 0;
    static constexpr int MaterialType_Leather = 1;
    static constexpr int MaterialType_GemStone = 2;

    // Values 0 to 4 follow the order of the attribute members in CharacterData; 5 is no single
    // attribute but all of them, so it cannot index a five-entry array.
    static constexpr int Attribute_Stamina = 0;
    static constexpr int Attribute_Strength = 1;
    static constexpr int Attribute_Agile = 2;
    static constexpr int Attribute_Collect = 3;
    static constexpr int Attribute_Spirituality = 4;
    static constexpr int Attribute_All = 5;

    EquipageTable() : StandardTable("EquipageTable", "GData/EquipageDataGroup", &EquipageData::Id) {}
};
