/*
 * Describes one research row: its level figures, the effect it points to and up to four item
 * slots. ResearchTable keys these rows by Id and picks out those of one island by Mapid.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One research line of the institute; names are keys of the "Research" string table.
struct ResearchData {
    // Init files the row under this id, so two rows of one research line cannot share it.
    int Id = 0;
    int Mapid = 0;
    int Level = 0;
    std::string Localname;
    std::string Localdesc;
    int Buff_Id = 0;
    int Powerupaddvalue = 0;
    int Maxlevel = 0;
    // Slots are plain numbered columns, so code that wants them as a list has to gather the pairs
    // itself.
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;
    int Item4_Id = 0;
    int Item4_Count = 0;

    DATA_COLUMNS(ResearchData, ("id", Id), ("mapid", Mapid), ("level", Level), ("localname", Localname),
                 ("localdesc", Localdesc), ("buff_id", Buff_Id), ("powerupaddvalue", Powerupaddvalue),
                 ("maxlevel", Maxlevel), ("item1_id", Item1_Id), ("item1_count", Item1_Count),
                 ("item2_id", Item2_Id), ("item2_count", Item2_Count), ("item3_id", Item3_Id),
                 ("item3_count", Item3_Count), ("item4_id", Item4_Id), ("item4_count", Item4_Count))
};

using ResearchDataGroup = DataGroup<ResearchData>;
