#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IFestivalManager.h"
#include "data/save/getters/FestivalManager_Getter_Client.h"
#include "net/services/FestivalServiceClient.h"

// Festivals in server mode: the festival service applies the rules; the records of its reply are
// merged and a started festival restarts the island's countdown. The start shows the reward popup once
// the network-wait popup is gone, and tells a failure to its reward callback (false). A repeat sends the
// token of its first attempt.
class FestivalManager_Server : public IFestivalManager {
public:
    FestivalManager_Server(std::shared_ptr<FestivalManager_Getter_Client> getter,
                           const std::string& serverUrl, int port);
    FestivalManager_Server(std::shared_ptr<FestivalManager_Getter_Client> getter,
                           std::unique_ptr<Service::FestivalServiceClient> client);

    IFestivalManager_Getter& FestivalManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> StartFestival(int CharID, bool isEndClear, RewardCallBack rewardCallBack,
                                                bool isRepeatApi) override;
    engine::Task<ServerAPIResult> DoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                             int propsID, int SongId, bool isRepeatApi) override;
    // Sends nothing while the local festival is not over; the reply's meeting place and festival record
    // are merged, as the device's rule leaves them.
    engine::Task<ServerAPIResult> CheckFestivalEnd(int mapID, int buildingID, bool isRepeatApi) override;

    std::unique_ptr<Service::FestivalServiceClient> mServiceClient;

private:
    std::shared_ptr<FestivalManager_Getter_Client> getter_;
};
