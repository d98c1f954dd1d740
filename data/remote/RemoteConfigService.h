#pragma once

#include <functional>

#include "core/services/IRemoteConfigSystem.h"

// The start-up's way into RemoteSyetem and RemoteConfigSyetem.
class RemoteConfigService : public IRemoteConfigSystem {
public:
    engine::Task<void> InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent) override;
    void UpdateCached() override;

    // Puts this service into CoreServices' remote-configuration slot and the desktop's local-file
    // service into RemoteSyetem's.
    static void Register();
};
