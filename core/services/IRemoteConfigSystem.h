#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// The remote configuration and its local cache.
// Implemented by data/ (RemoteSyetem, RemoteConfigSyetem), registered in CoreServices at start-up.
class IRemoteConfigSystem {
public:
    virtual ~IRemoteConfigSystem() = default;
    // Sets up the service and fetches; forceUpdateEvent (may be empty) runs after every completed fetch.
    virtual engine::Task<void> InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent) = 0;
    // Refreshes the cached values from the fetched configuration and writes the cache.
    virtual void UpdateCached() = 0;
};
