#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The candidate equipment of a treasure pack's first outcome.
struct IAP_AdventureEquipageData {
    int Id = 0;
    int E1 = 0;
    int E2 = 0;
    int E3 = 0;
    int E4 = 0;
    int E5 = 0;
    int E6 = 0;
    int E7 = 0;
    int E8 = 0;

    DATA_COLUMNS(IAP_AdventureEquipageData, ("id", Id), ("e1", E1), ("e2", E2), ("e3", E3), ("e4", E4),
                 ("e5", E5), ("e6", E6), ("e7", E7), ("e8", E8))
};

using IAP_AdventureEquipageDataGroup = DataGroup<IAP_AdventureEquipageData>;
