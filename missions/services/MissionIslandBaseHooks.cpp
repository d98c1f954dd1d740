/*
 * Forwards two of the island base's hooks to the missions' static systems, so neither call touches
 * the wrapped hooks.
 */
#include "missions/services/MissionIslandBaseHooks.h"

#include "missions/achievements/PlayerMissionManager.h"
#include "missions/points/MissionPointSystem.h"

void MissionIslandBaseHooks::RefreshMissionPoint(int mapID) {
    MissionPointSystem::RefreshMissionPoint(mapID);
}

void MissionIslandBaseHooks::PlayerMissionDailyRefresh() {
    PlayerMissionManager::DailyRefresh();
}
