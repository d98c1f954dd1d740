/*
 * Forwards the save's two mission-building calls unchanged to MissionPointSystem, so that the save
 * can reach those builders through an interface; it holds no state, and only a game task passes an
 * area.
 */
#include "missions/services/TaskMissionBuilder.h"

#include "missions/points/MissionPointSystem.h"

MissionValueStateData TaskMissionBuilder::CreateMissionPoint_GameTask(int mapID, int areaID,
                                                                      const GameTaskData& row) {
    return MissionPointSystem::CreateMissionPoint_GameTask(mapID, areaID, row);
}

MissionValueStateData TaskMissionBuilder::CreateMissionPoint_ActivityTask(int mapID,
                                                                          const ActivityTaskData& row) {
    return MissionPointSystem::CreateMissionPoint_ActivityTask(mapID, row);
}
