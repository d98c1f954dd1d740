#pragma once

#include <optional>
#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/island/BuildingData.h"

// Every building kind of every island at every level.
class BuildingTable : public StandardTable<BuildingData, int> {
public:
    BuildingTable() : StandardTable("BuildingTable", "GData/BuildingDataGroup", &BuildingData::Id) {}

    // Keys of all levels of one building kind on one island, in load order.
    std::vector<int> GetIDList_Map_Type(int mapID, int typeID) const;
    // The first key of that kind on that island at that level; nothing (with a warning) when the
    // data has no such row.
    std::optional<int> GetID_Map_Type_Level(int mapID, int typeID, int level) const;
};
