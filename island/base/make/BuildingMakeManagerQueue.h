#pragma once

#include <vector>

#include "core/gameapi/IBuildingMakeManager.h"

// The queueing operations of the production family, the same in both modes: each records one event,
// stamped with the current time, in the production batch (the buying ones with their own copy of the
// items bought).
class BuildingMakeManagerQueue : public IBuildingMakeManager {
public:
    void MakeProduct(int mapID, int buildingID, int productID) override;
    void ExpandSpace(int mapID, int buildingID) override;
    void SkipGem(int mapID, int buildingID) override;
    void SkipTicket(int mapID, int buildingID) override;
    void SkipAds(int mapID, int buildingID) override;
    void FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) override;
    void FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) override;
    void GetReward(int mapID, int buildingID) override;
};
