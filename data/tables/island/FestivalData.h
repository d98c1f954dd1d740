/*
 * Describes one festival row: its costs, the effect it points to and how long that effect lasts.
 * FestivalTable loads these rows, keys them by Id and lists them by Mapid.
 */
#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One festival of the meeting place; names are keys of the "Festival" string table.
struct FestivalData {
    int Id = 0;
    int Mapid = 0;
    int Level = 0;
    int Coststamina = 0;
    int Addexp = 0;
    std::string Localname;
    std::string Localdesc;
    // Days, hours and minutes are added in int arithmetic: 2 days and 12 hours give 172800 + 43200
    // = 216000 seconds, and a total past 24855 days would overflow a 32-bit int.
    int Bufftime_D = 0;
    int Bufftime_H = 0;
    int Bufftime_M = 0;
    // How long the festival's effect lasts, in seconds.
    int BuffSeconds() const { return Bufftime_D * 86400 + Bufftime_H * 3600 + Bufftime_M * 60; }
    int Buff_Id = 0;
    // Three id and count pairs; a change to one slot's columns must also be made in the column
    // list below.
    int Item1_Id = 0;
    int Item1_Count = 0;
    int Item2_Id = 0;
    int Item2_Count = 0;
    int Item3_Id = 0;
    int Item3_Count = 0;

    DATA_COLUMNS(FestivalData, ("id", Id), ("mapid", Mapid), ("level", Level), ("coststamina", Coststamina),
                 ("addexp", Addexp), ("localname", Localname), ("localdesc", Localdesc),
                 ("bufftime_d", Bufftime_D), ("bufftime_h", Bufftime_H), ("bufftime_m", Bufftime_M),
                 ("buff_id", Buff_Id), ("item1_id", Item1_Id), ("item1_count", Item1_Count),
                 ("item2_id", Item2_Id), ("item2_count", Item2_Count), ("item3_id", Item3_Id),
                 ("item3_count", Item3_Count))
};

using FestivalDataGroup = DataGroup<FestivalData>;
