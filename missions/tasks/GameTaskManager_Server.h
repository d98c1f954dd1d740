#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IGameTaskManager.h"
#include "data/save/getters/GameTaskManager_Getter_Client.h"
#include "net/services/GameTaskServiceClient.h"

// Game tasks in server mode: the game-task service applies the rules; the records of its reply are
// merged (a collect also notes the island's experience change for its level-up). The collects show the
// reward popup once the network-wait popup is gone, and tell a failure to their reward callback
// (false). A repeat sends the token of its first attempt.
class GameTaskManager_Server : public IGameTaskManager {
public:
    GameTaskManager_Server(std::shared_ptr<GameTaskManager_Getter_Client> getter,
                           const std::string& serverUrl, int port);
    GameTaskManager_Server(std::shared_ptr<GameTaskManager_Getter_Client> getter,
                           std::unique_ptr<Service::GameTaskServiceClient> client);

    IGameTaskManager_Getter& GameTaskManager_Getter() override { return *getter_; }

    engine::Task<ServerAPIResult> DoGameTask(int mapID, std::string gameTaskID, int CharID, int selectPropsID,
                                             std::vector<int> SongIds, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask(int mapID, std::string gameTaskID,
                                                 RewardCallBack rewardCallBack, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> FinishGameTask_Song(int CharID, bool isEndClear,
                                                      RewardCallBack rewardCallBack,
                                                      bool isRepeatApi) override;

    std::unique_ptr<Service::GameTaskServiceClient> mServiceClient;

private:
    std::shared_ptr<GameTaskManager_Getter_Client> getter_;
};
