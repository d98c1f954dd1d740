#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A character skill; names are keys of the "Skill" string table.
struct SkillData {
    int Id = 0;
    int Rare = 0;
    int Work = 0;
    int Worktype = 0;
    int Effecttypea = 0;
    int Valuea1 = 0;
    int Valuea2 = 0;
    int Effecttypeb = 0;
    int Valueb1 = 0;
    int Valueb2 = 0;
    int Condtype = 0;
    int Conddiff = 0;
    int Condvalue1 = 0;
    int Condvalue2 = 0;
    int Condvalue3 = 0;
    std::string Localname;
    std::string Localinfo;

    DATA_COLUMNS(SkillData, ("id", Id), ("rare", Rare), ("work", Work), ("worktype", Worktype),
                 ("effecttypea", Effecttypea), ("valuea1", Valuea1), ("valuea2", Valuea2),
                 ("effecttypeb", Effecttypeb), ("valueb1", Valueb1), ("valueb2", Valueb2),
                 ("condtype", Condtype), ("conddiff", Conddiff), ("condvalue1", Condvalue1),
                 ("condvalue2", Condvalue2), ("condvalue3", Condvalue3), ("localname", Localname),
                 ("localinfo", Localinfo))
};

using SkillDataGroup = DataGroup<SkillData>;
