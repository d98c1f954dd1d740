#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// An item held outside the inventory; names are keys of the "Item" string table.
struct EtcItemData {
    int Id = 0;
    std::string Localname;
    std::string Localdesc;

    DATA_COLUMNS(EtcItemData, ("id", Id), ("localname", Localname), ("localdesc", Localdesc))
};

using EtcItemDataGroup = DataGroup<EtcItemData>;
