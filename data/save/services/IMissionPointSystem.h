#pragma once

#include "data/save/model/MissionValueStateData.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/GameTaskData.h"

// Builds the missions of game tasks and activity tasks (the missions subsystem implements it).
// The missions are new and not stored.
class IMissionPointSystem {
public:
    virtual ~IMissionPointSystem() = default;

    virtual MissionValueStateData CreateMissionPoint_GameTask(int mapID, int areaID,
                                                              const GameTaskData& row) = 0;
    virtual MissionValueStateData CreateMissionPoint_ActivityTask(int mapID, const ActivityTaskData& row) = 0;
};
