#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IMissionPointManager.h"
#include "data/save/getters/MissionPointManager_Getter_Client.h"
#include "net/services/MissionPointServiceClient.h"

// Mission points in server mode: the mission-point service applies the rules; the records of its
// reply are merged. The collects show the reward popup once the network-wait popup is gone, and tell a
// failure to their reward callback (false). A repeat sends the token of its first attempt.
class MissionPointManager_Server : public IMissionPointManager {
public:
    MissionPointManager_Server(std::shared_ptr<MissionPointManager_Getter_Client> getter,
                               const std::string& serverUrl, int port);
    MissionPointManager_Server(std::shared_ptr<MissionPointManager_Getter_Client> getter,
                               std::unique_ptr<Service::MissionPointServiceClient> client);

    IMissionPointManager_Getter& MissionPointManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoMissionPoint(int mapID, std::string missionPointID, int CharID,
                                                 int selectPropsID, int songID, bool isRepeatApi) override;
    // Asks the service only while the local record is Working and undecided (no flow calls it).
    engine::Task<ServerAPIResult> CheckMissionPointFInish(int mapID, std::string missionPointID,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMissionPoint(int mapID, std::string missionPointID,
                                                     RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SkipMissionPoint(int CharID, int SkipSec, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishMissionPoint_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;
    engine::Task<ServerAPIResult> WorkProgressPush(int CharID, bool isClear, bool isRepeatApi) override;

    std::unique_ptr<Service::MissionPointServiceClient> mServiceClient;

private:
    std::shared_ptr<MissionPointManager_Getter_Client> getter_;
};
