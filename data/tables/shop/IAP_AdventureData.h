#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A treasure pack: a lottery of equipment and item draws.
struct IAP_AdventureData {
    std::string Id;
    std::string Localname;
    std::string Icon;
    int Platform = 0;
    int Type = 0;
    int Pay = 0;
    int Price = 0;
    int Random1 = 0;
    int Random2 = 0;
    int Randomitem1 = 0;
    int Randomitem2 = 0;
    int Money = 0;
    int Skipticket = 0;
    int Musiccoin = 0;
    int Whitestone = 0;
    int Expgems = 0;
    int Expgemm = 0;
    int Expgeml = 0;
    int Wsupgrade = 0;
    int Gsupgrade = 0;
    int Equip = 0;

    DATA_COLUMNS(IAP_AdventureData, ("id", Id), ("localname", Localname), ("icon", Icon),
                 ("platform", Platform), ("type", Type), ("pay", Pay), ("price", Price), ("random1", Random1),
                 ("random2", Random2), ("randomitem1", Randomitem1), ("randomitem2", Randomitem2),
                 ("money", Money), ("skipticket", Skipticket), ("musiccoin", Musiccoin),
                 ("whitestone", Whitestone), ("expgems", Expgems), ("expgemm", Expgemm), ("expgeml", Expgeml),
                 ("wsupgrade", Wsupgrade), ("gsupgrade", Gsupgrade), ("equip", Equip))
};

using IAP_AdventureDataGroup = DataGroup<IAP_AdventureData>;
