#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One island level and the experience it takes.
struct MapUpgradeData {
    int Lv = 0;
    int Totalexp = 0;
    int Nextexp = 0;

    DATA_COLUMNS(MapUpgradeData, ("lv", Lv), ("totalexp", Totalexp), ("nextexp", Nextexp))
};

using MapUpgradeDataGroup = DataGroup<MapUpgradeData>;
