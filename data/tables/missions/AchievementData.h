#pragma once

#include <string>

#include "data/tables/base/DataGroup.h"
#include "data/tables/base/DataRowColumns.h"

// One player mission.
struct AchievementData {
    std::string Id;
    int Index = 0;
    int Missiontype = 0;
    int Condition = 0;
    std::string Conditionsub;
    int Targetvalue = 0;
    int Reward = 0;
    int Rewardvalue = 0;
    std::string Prerequisites;

    DATA_COLUMNS(AchievementData, ("id", Id), ("index", Index), ("missiontype", Missiontype),
                 ("condition", Condition), ("conditionsub", Conditionsub), ("targetvalue", Targetvalue),
                 ("reward", Reward), ("rewardvalue", Rewardvalue), ("prerequisites", Prerequisites))
};

using AchievementDataGroup = DataGroup<AchievementData>;
