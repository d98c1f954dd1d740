#pragma once

#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct BuildingValueStateData;
struct ItemValueStateData;
struct PlayerInfoData;

// The production family's reads of the save.
class IBuildingMakeManager_Getter {
public:
    virtual ~IBuildingMakeManager_Getter() = default;
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The production queues of the production buildings, slot 4 of the game-API set. The production popup
// queues its actions (each recorded as an event of the batch at the current time) and flushes the
// batch once, when it closes. Implemented by island/base/ (BuildingMakeManager_Client,
// BuildingMakeManager_Server).
class IBuildingMakeManager {
public:
    virtual ~IBuildingMakeManager() = default;

    virtual IBuildingMakeManager_Getter& BuildingMakeManager_Getter() = 0;
    // Collects every finished product of the building at once.
    virtual engine::Task<ServerAPIResult> GetAllFinishProduct(int mapID, int buildingID,
                                                              bool isRepeatApi) = 0;
    // Flushes the batch; mapID and buildingID name the building whose popup closes.
    virtual engine::Task<ServerAPIResult> DoAllEventList(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual void MakeProduct(int mapID, int buildingID, int productID) = 0;
    virtual void ExpandSpace(int mapID, int buildingID) = 0;
    virtual void SkipGem(int mapID, int buildingID) = 0;
    virtual void SkipTicket(int mapID, int buildingID) = 0;
    virtual void SkipAds(int mapID, int buildingID) = 0;
    // The items the shortage popup bought, paid with gems or white stones.
    virtual void FullItem(int mapID, const std::vector<ItemValueStateData>& fullItem) = 0;
    virtual void FullItemWhiteGem(int mapID, const std::vector<ItemValueStateData>& fullItem) = 0;
    virtual void GetReward(int mapID, int buildingID) = 0;
};
