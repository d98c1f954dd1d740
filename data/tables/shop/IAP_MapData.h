#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// An island product, id "map_" + island id.
struct IAP_MapData {
    std::string Id;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;

    DATA_COLUMNS(IAP_MapData, ("id", Id), ("platform", Platform), ("type", Type), ("pay", Pay),
                 ("price", Price))
};

using IAP_MapDataGroup = DataGroup<IAP_MapData>;
