/*
 * Describes one inventory item row, which ItemTable keys by Id.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One inventory item; names are keys of the "Item" string table.
struct ItemData {
    int Id = 0;
    int Mapid = 0;
    int Typeid = 0;
    int Rare = 0;
    int Point = 0;
    // Read it through ItemTable::MaxCountOf, which turns 0 into 99 and returns 20 as 20.
    int Maxcount = 0;
    // A flag where -1 means hidden; the default 0 leaves the item visible.
    int Hide = 0;
    std::string Localname;
    std::string Localdesc;

    DATA_COLUMNS(ItemData, ("id", Id), ("mapid", Mapid), ("typeid", Typeid), ("rare", Rare), ("point", Point),
                 ("maxcount", Maxcount), ("hide", Hide), ("localname", Localname), ("localdesc", Localdesc))
};

using ItemDataGroup = DataGroup<ItemData>;
