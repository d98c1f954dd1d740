/*
 * Holds one order row as a flat struct with four numbered requirement slots and four numbered
 * reward slots, each an id beside a count. DATA_COLUMNS pairs the fields with their lower-case
 * column names. OrderTable keys the rows by Id and selects them by Mapid.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// An order a character places at the campfire; its line is "Ord0_" + three digits in "OrderDialogue".
struct OrderData {
    int Id = 0;
    // A value of -1 puts the order on every island: GetListID_Map(3) returns the rows holding 3
    // and the rows holding -1. The default 0 matches map 0 alone.
    int Mapid = 0;
    int Maplv = 0;
    int Lv = 0;
    int Chid = 0;
    int Rare = 0;
    int Localdialogue = 0;
    int Requirepoint = 0;
    int Requireid1 = 0;
    int Requirecount1 = 0;
    int Requireid2 = 0;
    int Requirecount2 = 0;
    int Requireid3 = 0;
    int Requirecount3 = 0;
    int Requireid4 = 0;
    int Requirecount4 = 0;
    int Rewardid1 = 0;
    int Rewardcount1 = 0;
    int Rewardid2 = 0;
    int Rewardcount2 = 0;
    int Rewardid3 = 0;
    int Rewardcount3 = 0;
    int Rewardid4 = 0;
    int Rewardcount4 = 0;

    DATA_COLUMNS(OrderData, ("id", Id), ("mapid", Mapid), ("maplv", Maplv), ("lv", Lv), ("chid", Chid),
                 ("rare", Rare), ("localdialogue", Localdialogue), ("requirepoint", Requirepoint),
                 ("requireid1", Requireid1), ("requirecount1", Requirecount1), ("requireid2", Requireid2),
                 ("requirecount2", Requirecount2), ("requireid3", Requireid3),
                 ("requirecount3", Requirecount3), ("requireid4", Requireid4),
                 ("requirecount4", Requirecount4), ("rewardid1", Rewardid1), ("rewardcount1", Rewardcount1),
                 ("rewardid2", Rewardid2), ("rewardcount2", Rewardcount2), ("rewardid3", Rewardid3),
                 ("rewardcount3", Rewardcount3), ("rewardid4", Rewardid4), ("rewardcount4", Rewardcount4))
};

using OrderDataGroup = DataGroup<OrderData>;
