#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A character product.
struct IAP_CharData {
    std::string Id;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Clan = 0;
    int Charid = 0;

    DATA_COLUMNS(IAP_CharData, ("id", Id), ("platform", Platform), ("type", Type), ("pay", Pay),
                 ("price", Price), ("clan", Clan), ("charid", Charid))
};

using IAP_CharDataGroup = DataGroup<IAP_CharData>;
