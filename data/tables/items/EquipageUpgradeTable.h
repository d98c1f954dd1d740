#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/EquipageUpgradeData.h"

// The reinforcement materials of each material family.
class EquipageUpgradeTable : public StandardTable<EquipageUpgradeData, int> {
public:
    EquipageUpgradeTable()
        : StandardTable("EquipageUpgradeTable", "GData/EquipageUpgradeDataGroup", &EquipageUpgradeData::Id) {}
};
