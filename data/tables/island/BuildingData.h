/*
 * Holds building rows in which a higher level of the same kind is a separate row with its own id.
 * BuildingTable loads them by Id and searches them by Mapid, Typeid and Level.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One building kind on one island at one level; names are keys of the "Building" string table.
struct BuildingData {
    // Must be unique in the asset: a repeated id makes Init stop and return false, with the rows
    // before it already in the table.
    int Id = 0;
    int Mapid = 0;
    int Typeid = 0;
    std::string Localname;
    std::string Localdesc;
    int Level = 0;
    int Nextbuildingid = 0;
    int Upgradeid = 0;
    int Productionid1 = 0;
    int Productionid2 = 0;
    int Productionid3 = 0;
    int Productionid4 = 0;
    int Productionid5 = 0;

    DATA_COLUMNS(BuildingData, ("id", Id), ("mapid", Mapid), ("typeid", Typeid), ("localname", Localname),
                 ("localdesc", Localdesc), ("level", Level), ("nextbuildingid", Nextbuildingid),
                 ("upgradeid", Upgradeid), ("productionid1", Productionid1), ("productionid2", Productionid2),
                 ("productionid3", Productionid3), ("productionid4", Productionid4),
                 ("productionid5", Productionid5))
};

using BuildingDataGroup = DataGroup<BuildingData>;
