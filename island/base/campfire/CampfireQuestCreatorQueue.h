#pragma once

#include <vector>

#include "core/gameapi/ICampfireQuestCreator.h"

// The queueing operations of the campfire family, the same in both modes: each records one event,
// stamped with the current time, in the campfire batch.
class CampfireQuestCreatorQueue : public ICampfireQuestCreator {
public:
    void ExchangeQuest(int mapID, int buildingID, int index, int newOrderID) override;
    void RefreshQuest(int mapID, int buildingID, int index, int newOrderID) override;
    void SkipGem(int mapID, int buildingID, int index) override;
    void SkipTicket(int mapID, int buildingID, int index) override;
    void SkipAds(int mapID, int buildingID, int index) override;
    void FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) override;
    void FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) override;
};
