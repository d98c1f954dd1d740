/*
 * Turns a list of missing items into a price in each of two currencies. For each one CurrencyPoint
 * reads the divisor, Sum adds up the entries against it, and Price turns the float total into an
 * int. The two are worked out independently, so one can be unavailable while the other still has a
 * price.
 */
#include "widgets/prices/ItemShortagePrice.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"

namespace {

// The currency's point, or nothing (logged) when it cannot divide a price.
std::optional<float> CurrencyPoint(int currencyID) {
    const ItemData* row = TableManager::ItemTable.GetData(currencyID);
    if (row == nullptr || row->Point <= 0) {
        engine::Log::Warning(
            "ItemShortagePrice: item " + std::to_string(currencyID) + " has " +
            (row == nullptr ? std::string("no row") : "point " + std::to_string(row->Point)) +
            "; purchases in it are disabled");
        return std::nullopt;
    }
    return static_cast<float>(row->Point);
}

float Sum(const std::vector<ItemValueStateData>& shortfall, float currencyPoint) {
    float total = 0.0f;
    for (const ItemValueStateData& entry : shortfall) {
        const ItemData* row = TableManager::ItemTable.GetData(entry.ID);
        if (row == nullptr)
            continue;
        const float factor = row->Typeid == ItemTable::Type_Special ? 1.0f : 2.0f;
        // With 3 missing of an item of point 10 and a currency point of 4, a special item adds 7.5
        // and another adds 15. Rounding waits for the total, so fractions of several entries add
        // up first.
        total += factor * (static_cast<float>(row->Point) / currencyPoint * static_cast<float>(entry.Cnt));
    }
    return total;
}

// Rounded up; 0 when negative; capped to the largest count (a price nobody can pay).
int Price(float total) {
    const float up = std::ceil(total);
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(up > 0.0f))
        return 0;
    // As a float the int maximum rounds up to 2147483648, so >= stops every value whose conversion
    // to int would be undefined.
    if (up >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

}  // namespace

// An empty shortfall also costs 0, so callers must read the availability flags to tell a free
// purchase from a disabled one.
ItemShortagePrice ItemShortagePrice::Math(const std::vector<ItemValueStateData>& shortfall) {
    ItemShortagePrice price;
    if (std::optional<float> gem = CurrencyPoint(GemID))
        price.CostGem = Price(Sum(shortfall, *gem));
    else
        price.GemAvailable = false;
    if (std::optional<float> white = CurrencyPoint(WhiteGemID))
        price.CostGemWhite = Price(Sum(shortfall, *white));
    else
        price.WhiteGemAvailable = false;
    return price;
}
