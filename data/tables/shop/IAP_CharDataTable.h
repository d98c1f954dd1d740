#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_CharData.h"
#include "data/tables/shop/ShopProductTable.h"

// The character products.
class IAP_CharDataTable : public ShopProductTable<IAP_CharData> {
public:
    IAP_CharDataTable()
        : ShopProductTable("IAP_CharDataTable", "GData/IAP_CharDataGroup", &IAP_CharData::Id) {}
};
