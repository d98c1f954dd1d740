#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The base slot of the game-API set: the whole-save fetch and the scheduled refreshes.
// Implemented by island/base/ (local and server managers), chosen with the other managers at start-up.
class IBaseManager {
public:
    virtual ~IBaseManager() = default;

    // The whole-save fetch. In local mode, or with an empty user id, it loads the local save.
    // A failure leaves the local save unchanged and shows no message.
    virtual engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                                       bool isRepeatApi) = 0;
    // The daily reset of the player's state when it is due (isTest forces it).
    virtual engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) = 0;
};
