#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/tables/base/StandardTable.h"
#include "data/tables/island/BuildingUpgradeData.h"

// The cost and duration of building upgrades.
class BuildingUpgradeTable : public StandardTable<BuildingUpgradeData, int> {
public:
    BuildingUpgradeTable()
        : StandardTable("BuildingUpgradeTable", "GData/BuildingUpgradeDataGroup", &BuildingUpgradeData::Id) {}

    // The items the upgrade needs, in slot order, leaving out empty slots (-1); empty (with a
    // warning) when there is no such upgrade.
    std::vector<ItemValueStateData> UpgradeNeedItems(int upgradeID) const;
};
