#pragma once

#include "core/services/IRemoteConfigSystem.h"

#include <functional>

// Until the remote configuration exists: nothing is fetched, so the handler never runs.
class DefaultRemoteConfigSystem : public IRemoteConfigSystem {
public:
    engine::Task<void> InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent) override;
    void UpdateCached() override;
};
