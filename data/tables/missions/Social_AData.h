#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One achievement of the platforms' game services.
struct Social_AData {
    std::string Id;
    std::string Apple;
    std::string Google;
    int Target = 0;

    DATA_COLUMNS(Social_AData, ("id", Id), ("apple", Apple), ("google", Google), ("target", Target))
};

using Social_ADataGroup = DataGroup<Social_AData>;
