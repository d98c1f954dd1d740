#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/island/MapUpgradeData.h"

// Island levels by level.
class MapUpgradeTable : public StandardTable<MapUpgradeData, int> {
public:
    // Highest island level.
    static constexpr int MaxLevel = 20;

    MapUpgradeTable() : StandardTable("MapUpgradeTable", "GData/MapUpgradeDataGroup", &MapUpgradeData::Lv) {}
};
