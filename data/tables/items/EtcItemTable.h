#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/EtcItemData.h"

// The items held outside the inventory (ids below 90001 take their names from here).
class EtcItemTable : public StandardTable<EtcItemData, int> {
public:
    // The first id whose name comes from the item table instead.
    static constexpr int FirstInventoryItemID = 90001;

    EtcItemTable() : StandardTable("EtcItemTable", "GData/EtcItemDataGroup", &EtcItemData::Id) {}

    bool Contain(int id) const { return ContainsKey(id); }
};
