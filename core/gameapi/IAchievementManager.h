#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct PlayerInfoData;
struct PlayerMissionRewardData;

// The achievement family's reads of the save.
class IAchievementManager_Getter {
public:
    virtual ~IAchievementManager_Getter() = default;
    // The live reward state of the achievement (created in state 0 when missing).
    virtual PlayerMissionRewardData& GetPlayerMissionRewardData(const std::string& achievementID) = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// The player missions' rewards, slot 19 of the game-API set: a claimable achievement's reward is taken.
// Implemented by missions/ (AchievementManager_Client, AchievementManager_Server). Failures: 1101 not
// finished or already rewarded, 1102 the music coins would pass their cap, 408 a time-out.
class IAchievementManager {
public:
    virtual ~IAchievementManager() = default;

    // Named as the interface it returns.
    virtual ::IAchievementManager_Getter& IAchievementManager_Getter() = 0;
    virtual engine::Task<ServerAPIResult> GetReward(std::string achievementID, bool isRepeatApi) = 0;
    // A Singer row: progress is the row's counter as the screen reads it.
    virtual engine::Task<ServerAPIResult> GetReward_Singer(std::string achievementID, int progress,
                                                           bool isRepeatApi) = 0;
};
