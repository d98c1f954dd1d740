#pragma once

#include "player/services/IIslandRules.h"

// Until the island base registers: no area unlocks (logged), times and buildings from the save.
class DefaultIslandRules final : public IIslandRules {
public:
    void MathArea(int mapID) override;
    int GetExploreRemainSecond(int mapID, int areaID) override;
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override;
};
