/*
 * Holds one search-point row: its kind, up to two attribute tests and three item slots, each slot
 * an id with a minimum count, a maximum count and a percentage. SearchPointTable keys the rows by
 * Id and interprets the attribute and hide values.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A place or target a work searches; the name is a key of the "SearchPoint" string table.
struct SearchPointData {
    int Id = 0;
    std::string Localname;
    int Type = 0;
    int Subtype = 0;
    // SearchPointTable reads -1 as no attribute, while 0 is a real one (Attribute_Stamina). A row
    // left at its defaults therefore counts as testing two attributes.
    int Attribute1 = 0;
    int Attribute1_Value = 0;
    int Attribute2 = 0;
    int Attribute2_Value = 0;
    int Rare = 0;
    int Item_Id1 = 0;
    int Item_Countmin1 = 0;
    int Item_Countmax1 = 0;
    int Percent_1 = 0;
    int Item_Id2 = 0;
    int Item_Countmin2 = 0;
    int Item_Countmax2 = 0;
    int Percent_2 = 0;
    int Item_Id3 = 0;
    int Item_Countmin3 = 0;
    int Item_Countmax3 = 0;
    int Percent_3 = 0;
    // A value of -1 hides the point; the default 0 and other values leave it visible.
    int Hide = 0;

    DATA_COLUMNS(SearchPointData, ("id", Id), ("localname", Localname), ("type", Type), ("subtype", Subtype),
                 ("attribute1", Attribute1), ("attribute1_value", Attribute1_Value),
                 ("attribute2", Attribute2), ("attribute2_value", Attribute2_Value), ("rare", Rare),
                 ("item_id1", Item_Id1), ("item_countmin1", Item_Countmin1),
                 ("item_countmax1", Item_Countmax1), ("percent_1", Percent_1), ("item_id2", Item_Id2),
                 ("item_countmin2", Item_Countmin2), ("item_countmax2", Item_Countmax2),
                 ("percent_2", Percent_2), ("item_id3", Item_Id3), ("item_countmin3", Item_Countmin3),
                 ("item_countmax3", Item_Countmax3), ("percent_3", Percent_3), ("hide", Hide))
};

using SearchPointDataGroup = DataGroup<SearchPointData>;
