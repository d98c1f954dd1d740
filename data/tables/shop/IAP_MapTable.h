#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_MapData.h"
#include "data/tables/shop/ShopProductTable.h"

// The island products.
class IAP_MapTable : public ShopProductTable<IAP_MapData> {
public:
    IAP_MapTable() : ShopProductTable("IAP_MapTable", "GData/IAP_MapDataGroup", &IAP_MapData::Id) {}

    // Product id of an island: "map_" and the island id.
    static std::string ProductID(int islandID) { return "map_" + std::to_string(islandID); }
};
