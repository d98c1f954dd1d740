#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_GemData.h"
#include "data/tables/shop/ShopProductTable.h"

// The gem products.
class IAP_GemTable : public ShopProductTable<IAP_GemData> {
public:
    IAP_GemTable() : ShopProductTable("IAP_GemTable", "GData/IAP_GemDataGroup", &IAP_GemData::Id) {}

    // Keys, in load order, of the gems listed on the gem page for this build's platform.
    std::vector<std::string> IAP_ListShow() const {
        const int store = BuildPlatform();
        return KeysWhere([&](const IAP_GemData& row) {
            return row.Show && (row.Platform == Platform_All || row.Platform == store);
        });
    }
};
