#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_AdventureData.h"
#include "data/tables/shop/ShopProductTable.h"

// The treasure packs.
class IAP_AdventureTable : public ShopProductTable<IAP_AdventureData> {
public:
    IAP_AdventureTable()
        : ShopProductTable("IAP_AdventureTable", "GData/IAP_AdventureDataGroup", &IAP_AdventureData::Id) {}
};
