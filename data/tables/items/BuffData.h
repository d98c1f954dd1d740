/*
 * Describes one effect row with two effects, a and b, that share a single work and work type.
 * BuffTable keys these rows by Id.
 */
#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The effect row of a festival.
struct BuffData {
    int Id = 0;
    int Work = 0;
    int Worktype = 0;
    // Holds an EffectType_ number from BuffTable, as does the b column.
    int Effecttypea = 0;
    int Valuea1 = 0;
    int Valuea2 = 0;
    int Effecttypeb = 0;
    int Valueb1 = 0;
    int Valueb2 = 0;

    DATA_COLUMNS(BuffData, ("id", Id), ("work", Work), ("worktype", Worktype), ("effecttypea", Effecttypea),
                 ("valuea1", Valuea1), ("valuea2", Valuea2), ("effecttypeb", Effecttypeb),
                 ("valueb1", Valueb1), ("valueb2", Valueb2))
};

using BuffDataGroup = DataGroup<BuffData>;
