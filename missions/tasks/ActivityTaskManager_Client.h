#pragma once

#include <memory>

#include "core/gameapi/IActivityTaskManager.h"
#include "data/save/getters/ActivityTaskManager_Getter_Client.h"

// Activity tasks on the device: the rules of TaskRules on the live save. A refused operation fails
// with a code of PlayerFailCodes and changes nothing (a refused collect also tells its reward callback
// false).
class ActivityTaskManager_Client : public IActivityTaskManager {
public:
    explicit ActivityTaskManager_Client(std::shared_ptr<ActivityTaskManager_Getter_Client> getter);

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

private:
    std::shared_ptr<ActivityTaskManager_Getter_Client> getter_;
};
