#pragma once

#include "data/save/services/IMissionPointSystem.h"

// The save's builder of game-task and activity-task missions: the rolls of MissionPointSystem.
class TaskMissionBuilder final : public IMissionPointSystem {
public:
    MissionValueStateData CreateMissionPoint_GameTask(int mapID, int areaID,
                                                      const GameTaskData& row) override;
    MissionValueStateData CreateMissionPoint_ActivityTask(int mapID, const ActivityTaskData& row) override;
};
