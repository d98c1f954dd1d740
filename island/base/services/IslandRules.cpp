/*
 * Forwards the player rules' questions to the static area and building managers and keeps no state
 * of its own.
 */
#include "island/base/services/IslandRules.h"

#include "island/base/area/AreaManager.h"
#include "island/base/building/BuildingManagerBase.h"

void IslandRules::MathArea(int mapID) {
    AreaManager::MathArea(mapID);
}

int IslandRules::GetExploreRemainSecond(int mapID, int areaID) {
    return AreaManager::GetExploreRemainSecond(mapID, areaID);
}

BuildingValueStateData& IslandRules::GetBuildingValueStateData(int mapID, int buildingID) {
    // The manager's reference is passed on, so a caller's change reaches that same record.
    return BuildingManagerBase::GetBuildingValueStateData(mapID, buildingID);
}
