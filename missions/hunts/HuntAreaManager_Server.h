#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IHuntAreaManager.h"
#include "missions/hunts/HuntAreaManager_Getter_Server.h"
#include "net/services/HuntAreaServiceClient.h"

// Hunting areas in server mode: the hunting-area service applies the rules; the records of its reply
// are merged. The collects show the reward popup once the network-wait popup is gone, and tell a
// failure to their reward callback (false). A repeat sends the token of its first attempt.
class HuntAreaManager_Server : public IHuntAreaManager {
public:
    HuntAreaManager_Server(std::shared_ptr<HuntAreaManager_Getter_Server> getter,
                           const std::string& serverUrl, int port);
    HuntAreaManager_Server(std::shared_ptr<HuntAreaManager_Getter_Server> getter,
                           std::unique_ptr<Service::HuntAreaServiceClient> client);

    IHuntAreaManager_Getter& HuntAreaManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoHuntArea(int mapID, int huntAreaID, int CharID, int selectPropsID,
                                             int SongId, bool isRepeatApi) override;
    // Sends nothing while the local hunt is not a Working one whose end has come.
    engine::Task<ServerAPIResult> CheckHuntAreaFInish(int mapID, int huntAreaID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea(int mapID, int huntAreaID, RewardCallBack rewardCallBack,
                                                 bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipHuntArea(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishHuntArea_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

    std::unique_ptr<Service::HuntAreaServiceClient> mServiceClient;

private:
    std::shared_ptr<HuntAreaManager_Getter_Server> getter_;
};
