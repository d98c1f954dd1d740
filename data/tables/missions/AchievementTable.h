#pragma once

#include <string>
#include <vector>

#include "data/tables/base/StandardTable.h"
#include "data/tables/missions/AchievementData.h"

// The player missions.
class AchievementTable : public StandardTable<AchievementData, std::string> {
public:
    static constexpr int MissionType_Daily = 0;
    static constexpr int MissionType_Hunter = 1;
    static constexpr int MissionType_Adventurer = 2;
    static constexpr int MissionType_Artisan = 3;
    static constexpr int MissionType_Singer = 4;

    AchievementTable()
        : StandardTable("AchievementTable", "GData/AchievementDataGroup", &AchievementData::Id) {}

    // Keys of the missions of one group, in load order.
    std::vector<std::string> GetListID_MissionType(int missionType) const {
        return KeysWhere([&](const AchievementData& row) { return row.Missiontype == missionType; });
    }
    // The 0-based load position of the mission, or -1 when absent.
    int GetDataIndex(const std::string& achievementID) const;
};
