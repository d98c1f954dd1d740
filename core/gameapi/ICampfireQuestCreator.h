#pragma once

#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct BuildingValueStateData;
struct ItemValueStateData;
struct PlayerInfoData;

// The campfire family's reads of the save.
class ICampfireQuestCreator_Getter {
public:
    virtual ~ICampfireQuestCreator_Getter() = default;
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The campfire's order board, slot 7 of the game-API set. The campfire popup queues its actions (each
// recorded as an event of the batch at the current time; index is the order slot) and flushes the
// batch once, when it closes. Implemented by island/base/ (CampfireQuestCreator_Client,
// CampfireQuestCreator_Server).
class ICampfireQuestCreator {
public:
    virtual ~ICampfireQuestCreator() = default;

    virtual ICampfireQuestCreator_Getter& CampfireQuestCreator_Getter() = 0;
    virtual engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual void ExchangeQuest(int mapID, int buildingID, int index, int newOrderID) = 0;
    virtual void RefreshQuest(int mapID, int buildingID, int index, int newOrderID) = 0;
    virtual void SkipGem(int mapID, int buildingID, int index) = 0;
    virtual void SkipTicket(int mapID, int buildingID, int index) = 0;
    virtual void SkipAds(int mapID, int buildingID, int index) = 0;
    virtual void FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) = 0;
    virtual void FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) = 0;
};
