#pragma once

#include <functional>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/tables/items/ItemData.h"

// The price of a shortfall in gems and in white stones: each missing count is worth its item's
// `point` over the currency's `point`, twice that for anything but special items, summed in single
// precision and rounded up (0 when negative). A currency or an item whose `point` is 0 or less is a
// configuration error: it is logged and that price is unavailable.
struct ItemShortagePrice {
    static constexpr int GemID = 100001;
    static constexpr int WhiteStoneID = 100005;

    int CostGem = 0;
    int CostGemWhite = 0;
    bool GemAvailable = true;
    bool WhiteAvailable = true;

    using RowLookup = std::function<const ItemData*(int)>;

    // Rows from the item table unless `rows` is given.
    static ItemShortagePrice Of(const std::vector<ItemValueStateData>& shortfall, const RowLookup& rows = {});
};
