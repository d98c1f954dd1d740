#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A character's profile; text columns but age and birthday are keys of the "Character" string table.
struct CharacterInfoData {
    int Id = 0;
    std::string Localname;
    std::string Localfullname;
    std::string Localdesc;
    std::string Age;
    std::string Birthday;
    std::string Gender;
    std::string Clan;
    std::string Identity;

    DATA_COLUMNS(CharacterInfoData, ("id", Id), ("localname", Localname), ("localfullname", Localfullname),
                 ("localdesc", Localdesc), ("age", Age), ("birthday", Birthday), ("gender", Gender),
                 ("clan", Clan), ("identity", Identity))
};

using CharacterInfoDataGroup = DataGroup<CharacterInfoData>;
