#pragma once

#include "data/save/services/IMissionPointSystem.h"

// Until the missions subsystem registers its own: a hidden mission-point mission with the row's
// cost, attribute, points (last to first, each with its song challenge) and extra rewards.
class LocalMissionPointSystem : public IMissionPointSystem {
public:
    MissionValueStateData CreateMissionPoint_GameTask(int mapID, int areaID,
                                                      const GameTaskData& row) override;
    MissionValueStateData CreateMissionPoint_ActivityTask(int mapID, const ActivityTaskData& row) override;
};
