#pragma once

#include "data/tables/base/StandardTable.h"
#include "data/tables/items/PropsData.h"

// The effects of props items, keyed by the item id.
class PropsTable : public StandardTable<PropsData, int> {
public:
    PropsTable() : StandardTable("PropsTable", "GData/PropsDataGroup", &PropsData::Id) {}
};
