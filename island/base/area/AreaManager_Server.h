#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IAreaManager.h"
#include "island/base/area/AreaManager_Getter_Server.h"
#include "net/services/AreaServiceClient.h"

// Exploration in server mode: the area service applies it; the records of its reply are merged. The
// collects show the reward popup once the network-wait popup is gone, and tell a failure to their
// reward callback (false).
class AreaManager_Server : public IAreaManager {
public:
    AreaManager_Server(std::shared_ptr<AreaManager_Getter_Server> getter, const std::string& serverUrl,
                       int port);
    AreaManager_Server(std::shared_ptr<AreaManager_Getter_Server> getter,
                       std::unique_ptr<Service::AreaServiceClient> client);

    IAreaManager_Getter& AreaManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoAreaExplore(int mapID, int areaID, int CharID, int selectPropsID,
                                                bool isRepeatApi) override;
    // Sends nothing while the local record is not an exploration whose end has passed.
    engine::Task<ServerAPIResult> CheckExploreFinish(int mapID, int areaID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore(int mapID, int areaID, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipExplore(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishExplore_Song(int CharID, RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;

    std::unique_ptr<Service::AreaServiceClient> mServiceClient;

private:
    std::shared_ptr<AreaManager_Getter_Server> getter_;
};
