#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One leaderboard of the platforms' game services.
struct Social_LData {
    std::string Id;
    std::string Apple;
    std::string Google;

    DATA_COLUMNS(Social_LData, ("id", Id), ("apple", Apple), ("google", Google))
};

using Social_LDataGroup = DataGroup<Social_LData>;
