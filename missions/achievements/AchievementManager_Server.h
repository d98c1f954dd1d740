#pragma once

#include <memory>
#include <string>

#include "core/gameapi/IAchievementManager.h"
#include "data/save/getters/AchievementManager_Getter_Client.h"
#include "net/services/AchievementServiceClient.h"

// Player-mission rewards in server mode: the music-coin cap is checked on the device first (1102,
// nothing sent); the achievement service decides the rest; the items, the profile and the player
// missions of its reply are merged and the song counters computed again. A Singer row's progress is
// sent, but the server recomputes it.
class AchievementManager_Server : public IAchievementManager {
public:
    AchievementManager_Server(std::shared_ptr<AchievementManager_Getter_Client> getter,
                              const std::string& serverUrl, int port);
    AchievementManager_Server(std::shared_ptr<AchievementManager_Getter_Client> getter,
                              std::unique_ptr<Service::AchievementServiceClient> client);

    ::IAchievementManager_Getter& IAchievementManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> GetReward(std::string achievementID, bool isRepeatApi) override;
    engine::Task<ServerAPIResult> GetReward_Singer(std::string achievementID, int progress,
                                                   bool isRepeatApi) override;

    std::unique_ptr<Service::AchievementServiceClient> mServiceClient;

private:
    engine::Task<ServerAPIResult> Claim(std::string achievementID, std::optional<int> progress,
                                        bool isRepeatApi);
    std::shared_ptr<AchievementManager_Getter_Client> getter_;
};
