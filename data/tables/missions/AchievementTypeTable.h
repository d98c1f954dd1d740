#pragma once

#include <string>

#include "data/tables/base/StandardTable.h"
#include "data/tables/missions/AchievementTypeData.h"

// The progress counters the player missions watch.
class AchievementTypeTable : public StandardTable<AchievementTypeData, int> {
public:
    AchievementTypeTable()
        : StandardTable("AchievementTypeTable", "GData/AchievementTypeDataGroup", &AchievementTypeData::Id) {}

    // The first counter, in load order, with that condition and sub-condition (exact text); null
    // with a warning when none has them.
    const AchievementTypeData* GetAchievementTypeData(int condition, const std::string& conditionSub) const;
};
