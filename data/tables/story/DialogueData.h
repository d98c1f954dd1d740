/*
 * Holds one script row; DialogueTable joins consecutive rows into scripts by their Type and Index.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One node row of a dialogue script.
struct DialogueData {
    int Index = 0;
    std::string Type;
    // On a StartNode row with Index 0 this is the key of the whole script.
    std::string Parameter1;
    std::string Parameter2;
    std::string Pos;
    std::string Dialogue;
    std::vector<int> Nextindex;

    DATA_COLUMNS(DialogueData, ("index", Index), ("type", Type), ("parameter1", Parameter1),
                 ("parameter2", Parameter2), ("pos", Pos), ("dialogue", Dialogue), ("nextindex", Nextindex))
};

using DialogueDataGroup = DataGroup<DialogueData>;
