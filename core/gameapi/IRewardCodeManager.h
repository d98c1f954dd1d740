#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

struct PlayerInfoData;

// The reward-code family's reads of the save.
class IRewardCodeManager_Getter {
public:
    virtual ~IRewardCodeManager_Getter() = default;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
};

// Reward codes, slot 18 of the game-API set: a code typed on the settings screen is redeemed and its
// rewards shown one after another. Implemented by missions/ (RewardCodeManager_Client,
// RewardCodeManager_Server). Failures: 1001 the code was used, 1002 the code is not valid, 408 a
// time-out.
class IRewardCodeManager {
public:
    virtual ~IRewardCodeManager() = default;

    virtual IRewardCodeManager_Getter& RewardCodeManager_Getter() = 0;
    virtual engine::Task<ServerAPIResult> UseRewardCode(std::string rewardCodeID, bool isRepeatApi) = 0;
};
