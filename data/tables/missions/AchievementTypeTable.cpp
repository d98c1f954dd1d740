#include "data/tables/missions/AchievementTypeTable.h"

#include "engine/base/Log.h"

const AchievementTypeData* AchievementTypeTable::GetAchievementTypeData(
    int condition, const std::string& conditionSub) const {
    auto key = FirstKeyWhere([&](const AchievementTypeData& row) {
        return row.Condition == condition && row.Conditionsub == conditionSub;
    });
    if (!key) {
        engine::Log::Warning("AchievementTypeTable: no counter of condition " + std::to_string(condition) +
                             ", sub-condition \"" + conditionSub + "\"");
        return nullptr;
    }
    return GetData(*key);
}
