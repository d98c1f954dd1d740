#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A gem product.
struct IAP_GemData {
    std::string Id;
    std::string Icon;
    bool Show = false;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Itemid = 0;
    int Amount = 0;
    int Bonus = 0;

    DATA_COLUMNS(IAP_GemData, ("id", Id), ("icon", Icon), ("show", Show), ("platform", Platform),
                 ("type", Type), ("pay", Pay), ("price", Price), ("itemid", Itemid), ("amount", Amount),
                 ("bonus", Bonus))
};

using IAP_GemDataGroup = DataGroup<IAP_GemData>;
