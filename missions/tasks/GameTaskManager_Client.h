#pragma once

#include <memory>

#include "core/gameapi/IGameTaskManager.h"
#include "data/save/getters/GameTaskManager_Getter_Client.h"

// Game tasks on the device: the rules of TaskRules on the live save. A refused operation fails
// with a code of PlayerFailCodes and changes nothing (a refused collect also tells its reward callback
// false).
class GameTaskManager_Client : public IGameTaskManager {
public:
    explicit GameTaskManager_Client(std::shared_ptr<GameTaskManager_Getter_Client> getter);

    IGameTaskManager_Getter& GameTaskManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoGameTask(int mapID, std::string gameTaskID, int CharID, int selectPropsID,
                                             std::vector<int> SongIds, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask(int mapID, std::string gameTaskID,
                                                 RewardCallBack rewardCallBack, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

private:
    std::shared_ptr<GameTaskManager_Getter_Client> getter_;
};
