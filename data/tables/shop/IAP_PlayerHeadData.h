/*
 * Holds one avatar product row and pairs its columns with fields; the shop table filters on
 * Platform, and ShopRowCheck tests the price, island and avatar ids.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// An avatar product.
struct IAP_PlayerHeadData {
    std::string Id;
    std::string Localname;
    int Islandid = 0;
    // 0 offers the row on every platform, 1 on Google only, 2 on Apple only.
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Headid = 0;
    int Rare = 0;

    DATA_COLUMNS(IAP_PlayerHeadData, ("id", Id), ("localname", Localname), ("islandid", Islandid),
                 ("platform", Platform), ("type", Type), ("pay", Pay), ("price", Price), ("headid", Headid),
                 ("rare", Rare))
};

using IAP_PlayerHeadDataGroup = DataGroup<IAP_PlayerHeadData>;
