/*
 * Holds one product of up to four songs, with its columns paired to fields for loading.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A song pack or single song; an empty song slot is -1.
struct IAP_SongPackData {
    std::string Id;
    std::string Localname;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Song1 = 0;
    // -1 leaves this slot empty, while the default 0 is refused by ShopRowCheck; the same holds
    // for the next two.
    int Song2 = 0;
    int Song3 = 0;
    int Song4 = 0;

    DATA_COLUMNS(IAP_SongPackData, ("id", Id), ("localname", Localname), ("platform", Platform),
                 ("type", Type), ("pay", Pay), ("price", Price), ("song1", Song1), ("song2", Song2),
                 ("song3", Song3), ("song4", Song4))
};

using IAP_SongPackDataGroup = DataGroup<IAP_SongPackData>;
