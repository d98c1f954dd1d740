#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_GiftPackData.h"
#include "data/tables/shop/ShopProductTable.h"

// The gift packs.
class IAP_GiftPackTable : public ShopProductTable<IAP_GiftPackData> {
public:
    IAP_GiftPackTable()
        : ShopProductTable("IAP_GiftPackTable", "GData/IAP_GiftPackDataGroup", &IAP_GiftPackData::Id) {}
};
