#pragma once

#include <functional>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct BuildingValueStateData;

// The building family's reads of the save.
class IBuildingManager_Getter {
public:
    virtual ~IBuildingManager_Getter() = default;
    // The live record of the building; a default one is created when missing.
    virtual BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) = 0;
};

// Building repair and upgrade, slot 3 of the game-API set (a repair is the upgrade from level 0).
// Implemented by island/base/ (BuildingManager_Client, BuildingManager_Server). A collect's reward
// callback hears true when its reward popup closes and false when the collect fails.
class IBuildingManager {
public:
    using RewardCallBack = std::function<void(bool)>;
    virtual ~IBuildingManager() = default;

    virtual IBuildingManager_Getter& BuildingManager_Getter() = 0;
    virtual engine::Task<ServerAPIResult> DoBuildingUpgrade(int mapID, int buildingID, int CharID,
                                                            int selectPropsID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> CheckUpgradeFinish(int mapID, int buildingID, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishUpgrade(int mapID, int buildingID,
                                                        RewardCallBack rewardCallBack, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) = 0;
    virtual engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                             bool isRepeatApi) = 0;
};
