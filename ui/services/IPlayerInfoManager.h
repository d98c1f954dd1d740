#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The player-profile slot of the game-API set, as far as the nickname entry needs it.
// Implemented by player/ (local and server managers), registered in UiServices at start-up.
class IPlayerInfoManager {
public:
    virtual ~IPlayerInfoManager() = default;
    // Never throws for expected failures: a transport error or time-out is a failed result.
    virtual engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) = 0;
};
