/*
 * Loads the chart products keyed by product Id, not by song, so several difficulties of one song
 * can coexist.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/shop/IAP_SongChartData.h"
#include "data/tables/shop/ShopProductTable.h"

// The chart products.
class IAP_SongChartTable : public ShopProductTable<IAP_SongChartData> {
public:
    IAP_SongChartTable()
        : ShopProductTable("IAP_SongChartTable", "GData/IAP_SongChartDataGroup", &IAP_SongChartData::Id) {}
};
