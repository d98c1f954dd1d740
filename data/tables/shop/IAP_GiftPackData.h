#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A gift pack of up to three items.
struct IAP_GiftPackData {
    std::string Id;
    std::string Localname;
    std::string Icon;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;

    DATA_COLUMNS(IAP_GiftPackData, ("id", Id), ("localname", Localname), ("icon", Icon),
                 ("platform", Platform), ("type", Type), ("pay", Pay), ("price", Price),
                 ("item1_id", Item1_Id), ("item1_count", Item1_Count), ("item2_id", Item2_Id),
                 ("item2_count", Item2_Count), ("item3_id", Item3_Id), ("item3_count", Item3_Count))
};

using IAP_GiftPackDataGroup = DataGroup<IAP_GiftPackData>;
