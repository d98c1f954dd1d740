#pragma once

#include <memory>

#include "core/gameapi/IBuildingManager.h"
#include "island/base/building/BuildingManager_Getter_Client.h"

// Repair and upgrade on the device: the rules of BuildingUpgradeRules on the live save. A refused
// operation fails with a code of PlayerFailCodes and changes nothing (a refused collect also tells its
// reward callback false). A push must come from a song played since the last push.
class BuildingManager_Client : public IBuildingManager {
public:
    explicit BuildingManager_Client(std::shared_ptr<BuildingManager_Getter_Client> getter);

    IBuildingManager_Getter& BuildingManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoBuildingUpgrade(int mapID, int buildingID, int CharID, int selectPropsID,
                                                    bool isRepeatApi) override;
    engine::Task<ServerAPIResult> CheckUpgradeFinish(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade(int mapID, int buildingID, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;

private:
    std::shared_ptr<BuildingManager_Getter_Client> getter_;
};
