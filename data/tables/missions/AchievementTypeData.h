#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One progress counter of the player missions.
struct AchievementTypeData {
    int Id = 0;
    int Condition = 0;
    std::string Conditionsub;
    std::string Localcontent;

    DATA_COLUMNS(AchievementTypeData, ("id", Id), ("condition", Condition), ("conditionsub", Conditionsub),
                 ("localcontent", Localcontent))
};

using AchievementTypeDataGroup = DataGroup<AchievementTypeData>;
