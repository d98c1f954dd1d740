/*
 * Describes the materials of one reinforcement step in three slots, loaded and keyed by Id in
 * EquipageUpgradeTable.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The materials of one reinforcement step of a material family.
struct EquipageUpgradeData {
    int Id = 0;
    // Slots here have three columns, id, count and add, unlike the id and count pairs of the other
    // tables.
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item1_Add = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item2_Add = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;
    int Item3_Add = 0;

    DATA_COLUMNS(EquipageUpgradeData, ("id", Id), ("item1_id", Item1_Id), ("item1_count", Item1_Count),
                 ("item1_add", Item1_Add), ("item2_id", Item2_Id), ("item2_count", Item2_Count),
                 ("item2_add", Item2_Add), ("item3_id", Item3_Id), ("item3_count", Item3_Count),
                 ("item3_add", Item3_Add))
};

using EquipageUpgradeDataGroup = DataGroup<EquipageUpgradeData>;
