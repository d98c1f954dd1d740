#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IActivityTaskManager.h"
#include "data/save/getters/ActivityTaskManager_Getter_Client.h"
#include "net/services/ActivityTaskServiceClient.h"

// Activity tasks in server mode: the activity-task service applies the rules; the records of its reply are
// merged (a collect also notes the island's experience change for its level-up). The collects show the
// reward popup once the network-wait popup is gone, and tell a failure to their reward callback
// (false). A repeat sends the token of its first attempt.
class ActivityTaskManager_Server : public IActivityTaskManager {
public:
    ActivityTaskManager_Server(std::shared_ptr<ActivityTaskManager_Getter_Client> getter,
                               const std::string& serverUrl, int port);
    ActivityTaskManager_Server(std::shared_ptr<ActivityTaskManager_Getter_Client> getter,
                               std::unique_ptr<Service::ActivityTaskServiceClient> client);

    IActivityTaskManager_Getter& ActivityTaskManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoActivityTask(int mapID, std::string activityTaskID, int CharID,
                                                 int selectPropsID, std::vector<int> SongIds,
                                                 bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishActivityTask(int mapID, std::string activityTaskID,
                                                     RewardCallBack rewardCallBack,
                                                     bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishActivityTask_Song(int CharID, bool isEndClear,
                                                          RewardCallBack rewardCallBack,
                                                          bool isRepeatApi) override;

    std::unique_ptr<Service::ActivityTaskServiceClient> mServiceClient;

private:
    std::shared_ptr<ActivityTaskManager_Getter_Client> getter_;
};
