#pragma once

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// The page count of one picture tutorial.
struct TutorialData {
    int Id = 0;
    int Page = 0;

    DATA_COLUMNS(TutorialData, ("id", Id), ("page", Page))
};

using TutorialDataGroup = DataGroup<TutorialData>;
