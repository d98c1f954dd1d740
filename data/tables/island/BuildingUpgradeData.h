/*
 * Describes one upgrade row: its time, stamina cost and up to five item slots.
 * BuildingUpgradeTable keys these rows by Id and turns the slots into a list in UpgradeNeedItems.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// Cost and duration of one building upgrade.
struct BuildingUpgradeData {
    int Id = 0;
    int Level = 0;
    int Addexp = 0;
    // The parts are summed as they stand, so 0 days, 1 hour and 30 minutes give 3600 + 1800 = 5400
    // seconds.
    int Time_D = 0;
    int Time_H = 0;
    int Time_M = 0;
    // The time in seconds (days, hours and minutes together).
    int Seconds() const { return Time_D * 86400 + Time_H * 3600 + Time_M * 60; }
    int Cost_Stamina = 0;
    // An unused slot must hold -1 in the sheet; the default 0 counts as an item id in
    // UpgradeNeedItems.
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;
    int Item4_Id = 0;
    int Item4_Count = 0;
    int Item5_Id = 0;
    int Item5_Count = 0;

    DATA_COLUMNS(BuildingUpgradeData, ("id", Id), ("level", Level), ("addexp", Addexp), ("time_d", Time_D),
                 ("time_h", Time_H), ("time_m", Time_M), ("cost_stamina", Cost_Stamina),
                 ("item1_id", Item1_Id), ("item1_count", Item1_Count), ("item2_id", Item2_Id),
                 ("item2_count", Item2_Count), ("item3_id", Item3_Id), ("item3_count", Item3_Count),
                 ("item4_id", Item4_Id), ("item4_count", Item4_Count), ("item5_id", Item5_Id),
                 ("item5_count", Item5_Count))
};

using BuildingUpgradeDataGroup = DataGroup<BuildingUpgradeData>;
