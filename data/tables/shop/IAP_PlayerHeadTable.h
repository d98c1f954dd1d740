/*
 * Loads the avatar products keyed by their text Id and inherits platform filtering and row removal
 * from ShopProductTable.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_PlayerHeadData.h"
#include "data/tables/shop/ShopProductTable.h"

// The avatar products.
class IAP_PlayerHeadTable : public ShopProductTable<IAP_PlayerHeadData> {
public:
    IAP_PlayerHeadTable()
        : ShopProductTable("IAP_PlayerHeadTable", "GData/IAP_PlayerHeadDataGroup", &IAP_PlayerHeadData::Id) {}
};
