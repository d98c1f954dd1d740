#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"

// The gem and white-stone price of a shortfall: each entry costs its item's point over the
// currency's point, times its count, twice that for items that are not special; the sums are
// rounded up. A currency whose point is 0 (or that has no row) is a configuration error: it is
// logged, its price is 0 and marked unavailable, and the purchase in that currency must be refused.
struct ItemShortagePrice {
    static constexpr int GemID = 100001;
    static constexpr int WhiteGemID = 100005;

    int CostGem = 0;
    int CostGemWhite = 0;
    bool GemAvailable = true;
    bool WhiteGemAvailable = true;

    static ItemShortagePrice Math(const std::vector<ItemValueStateData>& shortfall);
};
