#pragma once

#include "data/save/model/BuildingValueStateData.h"

// What the player rules read of the island base (areas and buildings). Implemented by island/base/
// (AreaManager, BuildingManagerBase and the workplace getter), registered in PlayerServices.
class IIslandRules {
public:
    virtual ~IIslandRules() = default;
    // Recomputes which areas and hunting areas open at the island's level.
    virtual void MathArea(int mapID) = 0;
    // Whole seconds left of the area's exploration; negative once its end has passed.
    virtual int GetExploreRemainSecond(int mapID, int areaID) = 0;
    // The live record of a building (upgrades, production and workplaces).
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
};
