#pragma once

#include "data/save/model/MissionValueStateData.h"

// The mission records of an exploration and of a building upgrade, made when the work starts: the
// worker, the place, a path drawn from 0 to 5, the stamina cost, one fixed search point, and the times
// from now. Stored in the island and returned. The fixed point is built here for every work that has
// one (festivals too).
class WorkMissionRecords {
public:
    WorkMissionRecords() = delete;

    static constexpr int PathCount = 6;
    // Upgrades search the point 200000 + the upgrade row's level.
    static constexpr int UpgradeSearchPointBase = 200000;

    static MissionValueStateData CreateAreaExploreMission(int mapID, int areaID, int CharID, int totalSecond);
    static MissionValueStateData CreateBuildingUpgradeMission(int mapID, int buildingID, int buildingType,
                                                              int level, int CharID, int totalSecond);
    // The reward of one search point: its first item at the largest count; empty when the row has none.
    static std::vector<ItemValueStateData> SearchPointReward(int searchPointID);
    // Appends a fixed search point to the mission: it pays SearchPointReward, without a roll, and the
    // same items join the mission's reward. The point added.
    static SearchPointWorkingData& AddSearchPointWorkingData(int searchPointID, MissionValueStateData& m);
};
