#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IBuildingManager.h"
#include "island/base/building/BuildingManager_Getter_Server.h"
#include "net/services/BuildingServiceClient.h"

// Repair and upgrade in server mode: the building service applies them; the records of its reply are
// merged. The collects show the reward popup once the network-wait popup is gone, and tell a failure to
// their reward callback (false).
class BuildingManager_Server : public IBuildingManager {
public:
    BuildingManager_Server(std::shared_ptr<BuildingManager_Getter_Server> getter,
                           const std::string& serverUrl, int port);
    BuildingManager_Server(std::shared_ptr<BuildingManager_Getter_Server> getter,
                           std::unique_ptr<Service::BuildingServiceClient> client);

    IBuildingManager_Getter& BuildingManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoBuildingUpgrade(int mapID, int buildingID, int CharID, int selectPropsID,
                                                    bool isRepeatApi) override;
    // Sends nothing while the local record is not an upgrade whose end has passed.
    engine::Task<ServerAPIResult> CheckUpgradeFinish(int mapID, int buildingID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade(int mapID, int buildingID, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishUpgrade_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;

    std::unique_ptr<Service::BuildingServiceClient> mServiceClient;

private:
    std::shared_ptr<BuildingManager_Getter_Server> getter_;
};
