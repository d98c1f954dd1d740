/*
 * Describes one equipage row: its material, two abilities and two effects. EquipageTable keys
 * these rows by Id, which is also the item's id in ItemTable, so both tables are looked up with
 * one number.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The abilities and effects of an equipage item, keyed by the item's id.
struct EquipageData {
    int Id = 0;
    int Materialtype = 0;
    int Specialmaterial = 0;
    int Abilitytypea = 0;
    int Abilityvaluea = 0;
    int Abilitytypeb = 0;
    int Abilityvalueb = 0;
    int Work = 0;
    int Worktype = 0;
    // From the work column on, the names and order are the same as in BuffData.
    int Effecttypea = 0;
    int Valuea1 = 0;
    int Valuea2 = 0;
    int Effecttypeb = 0;
    int Valueb1 = 0;
    int Valueb2 = 0;

    DATA_COLUMNS(EquipageData, ("id", Id), ("materialtype", Materialtype),
                 ("specialmaterial", Specialmaterial), ("abilitytypea", Abilitytypea),
                 ("abilityvaluea", Abilityvaluea), ("abilitytypeb", Abilitytypeb),
                 ("abilityvalueb", Abilityvalueb), ("work", Work), ("worktype", Worktype),
                 ("effecttypea", Effecttypea), ("valuea1", Valuea1), ("valuea2", Valuea2),
                 ("effecttypeb", Effecttypeb), ("valueb1", Valueb1), ("valueb2", Valueb2))
};

using EquipageDataGroup = DataGroup<EquipageData>;
