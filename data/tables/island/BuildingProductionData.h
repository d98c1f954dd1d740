/*
 * Describes one product row: what it yields, how long it takes and up to four item slots.
 * BuildingProductionTable loads these rows and keys them by Id, while Seconds() folds the three
 * time columns into one number.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One product of a production building; the name is a key of the "Building" string table.
struct BuildingProductionData {
    int Id = 0;
    int Mapid = 0;
    int Buildingtype = 0;
    int Level = 0;
    int Addexp = 0;
    std::string Localname;
    int Reward_Item_Id = 0;
    int Reward_Item_Count = 0;
    // The three parts add up and need not be normalised: 1 day, 2 hours and 30 minutes give 86400
    // + 7200 + 1800 = 95400 seconds, and 90 minutes alone give 5400.
    int Time_D = 0;
    int Time_H = 0;
    int Time_M = 0;
    // The time in seconds (days, hours and minutes together).
    int Seconds() const { return Time_D * 86400 + Time_H * 3600 + Time_M * 60; }
    // Item ids and counts come in pairs, so a slot's two columns must be read together.
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;
    int Item4_Id = 0;
    int Item4_Count = 0;

    DATA_COLUMNS(BuildingProductionData, ("id", Id), ("mapid", Mapid), ("buildingtype", Buildingtype),
                 ("level", Level), ("addexp", Addexp), ("localname", Localname),
                 ("reward_item_id", Reward_Item_Id), ("reward_item_count", Reward_Item_Count),
                 ("time_d", Time_D), ("time_h", Time_H), ("time_m", Time_M), ("item1_id", Item1_Id),
                 ("item1_count", Item1_Count), ("item2_id", Item2_Id), ("item2_count", Item2_Count),
                 ("item3_id", Item3_Id), ("item3_count", Item3_Count), ("item4_id", Item4_Id),
                 ("item4_count", Item4_Count))
};

using BuildingProductionDataGroup = DataGroup<BuildingProductionData>;
