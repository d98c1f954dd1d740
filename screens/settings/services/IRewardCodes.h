#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The reward codes (failure codes 1001 code already used, 1002 invalid code).
// Implemented over the chosen game API's IRewardCodeManager (UseRewardCode) by the game's composition;
// registered in SettingsScreenServices. On success the manager shows the rewards itself.
class IRewardCodes {
public:
    virtual ~IRewardCodes() = default;
    virtual engine::Task<ServerAPIResult> UseRewardCode(std::string code, bool isRepeatApi) = 0;
};
