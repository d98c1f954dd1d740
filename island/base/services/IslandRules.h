#pragma once

#include "player/services/IIslandRules.h"

// The island base's answers to the player rules: the unlock rule, an exploration's remaining time and
// the building records.
class IslandRules final : public IIslandRules {
public:
    void MathArea(int mapID) override;
    int GetExploreRemainSecond(int mapID, int areaID) override;
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override;
};
