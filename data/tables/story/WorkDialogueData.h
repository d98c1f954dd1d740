#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// A line a character says about a kind of place in a state ("Character{0}_{1}" in "CharacterDialogue").
struct WorkDialogueData {
    int Index = 0;
    int Id = 0;
    int Type = 0;
    int State = 0;
    std::string Localkey;
    int Specialkey = 0;

    DATA_COLUMNS(WorkDialogueData, ("index", Index), ("id", Id), ("type", Type), ("state", State),
                 ("localkey", Localkey), ("specialkey", Specialkey))
};

using WorkDialogueDataGroup = DataGroup<WorkDialogueData>;
