/*
 * Holds one chart product row, with its columns paired to fields for loading.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A chart product: song id and difficulty.
struct IAP_SongChartData {
    std::string Id;
    std::string Localname;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Song = 0;
    // Only 2 to 5 can be sold; the default 0 makes ShopRowCheck drop the row.
    int Diff = 0;

    DATA_COLUMNS(IAP_SongChartData, ("id", Id), ("localname", Localname), ("platform", Platform),
                 ("type", Type), ("pay", Pay), ("price", Price), ("song", Song), ("diff", Diff))
};

using IAP_SongChartDataGroup = DataGroup<IAP_SongChartData>;
