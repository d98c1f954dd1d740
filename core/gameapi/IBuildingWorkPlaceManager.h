#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct BuildingValueStateData;
struct EquipageValueStateData;
struct PlayerInfoData;

// The workplace family's reads of the save.
class IBuildingWorkPlaceManager_Getter {
public:
    virtual ~IBuildingWorkPlaceManager_Getter() = default;
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
    // A copy of the island's piece, an empty one of that id when missing; creates nothing.
    virtual EquipageValueStateData GetEquipageValueStateData(int mapID, const std::string& equipageID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The one-slot crafting workplaces, slot 6 of the game-API set: the kitchen makes items, the workplace
// and the machine workplace make equipment pieces; a job is started, shortened by gems, a skip ticket or
// an advert, marked finished and collected; pieces are reinforced. Implemented by island/base/
// (BuildingWorkPlaceManager_Client, BuildingWorkPlaceManager_Server).
class IBuildingWorkPlaceManager {
public:
    virtual ~IBuildingWorkPlaceManager() = default;

    virtual IBuildingWorkPlaceManager_Getter& BuildingWorkPlaceManager_Getter() = 0;
    virtual engine::Task<ServerAPIResult> MakeItem(int mapID, int buildingID, int productID,
                                                   bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> RewardMakeItem(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> MakeEquipage(int mapID, int buildingID, int productID,
                                                       bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> RewardMakeEquipage(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishMake(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> GemSkipMake(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> TicketSkipMake(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> AdsSkipMake(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> ReinforceEquipage(int mapID, std::string equipageID,
                                                            bool isRepeatApi) = 0;
};
