/*
 * Converts a list of missing items into two alternative prices, one for each currency. Both
 * currencies are checked first, then each item adds to two running sums, which are rounded once at
 * the end. A currency that cannot be used ends with a cost of 0 and its flag off, so callers must
 * read the flag and not take 0 for free.
 */
#include "widgets/popups/ItemShortagePrice.h"

#include <cmath>
#include <string>

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

namespace {

// The currency's `point`, or nothing (logged) when it cannot divide.
std::optional<float> CurrencyPoint(int id, const ItemShortagePrice::RowLookup& rows) {
    const ItemData* row = rows(id);
    // The point is used as a divisor, so a missing row or a point of 0 or less has to be turned
    // away here.
    if (row == nullptr || row->Point <= 0) {
        engine::Log::Warning("Item shortage price: item " + std::to_string(id) +
                             " has no usable point; the purchase with it is disabled");
        return std::nullopt;
    }
    return static_cast<float>(row->Point);
}

// The finite check comes before the cast, as converting an infinity or NaN to int is undefined in
// C++.
int RoundUp(float value) {
    const float up = std::ceil(value);
    return up < 0.0f || !std::isfinite(up) ? 0 : static_cast<int>(up);
}

}  // namespace

ItemShortagePrice ItemShortagePrice::Of(const std::vector<ItemValueStateData>& shortfall,
                                        const RowLookup& lookup) {
    // The caller's lookup replaces the item table for the currencies as well as for the items.
    const RowLookup rows =
        lookup ? lookup : RowLookup([](int id) { return TableManager::ItemTable.GetData(id); });
    ItemShortagePrice price;
    const std::optional<float> gemPoint = CurrencyPoint(GemID, rows);
    const std::optional<float> whitePoint = CurrencyPoint(WhiteStoneID, rows);
    price.GemAvailable = gemPoint.has_value();
    price.WhiteAvailable = whitePoint.has_value();
    float gems = 0.0f;
    float stones = 0.0f;
    for (const ItemValueStateData& entry : shortfall) {
        const ItemData* row = rows(entry.ID);
        if (row == nullptr)
            continue;
        if (row->Point <= 0) {
            engine::Log::Warning("Item shortage price: item " + std::to_string(entry.ID) +
                                 " has no usable point; the purchase is disabled");
            // One such item disables both prices, as neither could cover the whole shortfall. The
            // loop goes on, so further items of this sort are logged too.
            price.GemAvailable = false;
            price.WhiteAvailable = false;
            continue;
        }
        // With item point 10, currency point 4 and count 3, the worth is 10 / 4 * 3 = 7.5. Typeid
        // 0 adds 7.5, any other type 15.
        const float factor = row->Typeid == 0 ? 1.0f : 2.0f;
        const float point = static_cast<float>(row->Point);
        const float count = static_cast<float>(entry.Cnt);
        if (gemPoint)
            gems += factor * (point / *gemPoint * count);
        if (whitePoint)
            stones += factor * (point / *whitePoint * count);
    }
    // Rounding the sum and not each entry keeps the price low: two entries of 7.5 cost 15, not 16.
    price.CostGem = price.GemAvailable ? RoundUp(gems) : 0;
    price.CostGemWhite = price.WhiteAvailable ? RoundUp(stones) : 0;
    return price;
}
