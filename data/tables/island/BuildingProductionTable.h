#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/island/BuildingProductionData.h"

// The products of production buildings and workplaces.
class BuildingProductionTable : public StandardTable<BuildingProductionData, int> {
public:
    // A `mapid` that means every island.
    static constexpr int MapID_Common = -1;

    BuildingProductionTable()
        : StandardTable("BuildingProductionTable", "GData/BuildingProductionDataGroup",
                        &BuildingProductionData::Id) {}
};
