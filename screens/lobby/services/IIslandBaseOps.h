#pragma once

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The four-times-daily point refresh of the island base, run before the lobby enters an island.
// Implemented over the chosen game API's base manager (PointRefresh) by PlayerLobbyBindings;
// registered in LobbyScreenServices at start-up.
class IIslandBaseOps {
public:
    virtual ~IIslandBaseOps() = default;
    virtual engine::Task<ServerAPIResult> PointRefresh(bool isTest, bool isRepeatApi) = 0;
};
