/*
 * Forwards the start-up's calls to the two static classes that do the work. Register fills both
 * slots and has to run before the first fetch or look-up, because reading RemoteSyetem's service
 * from an unfilled slot stops the program.
 */
#include "data/remote/RemoteConfigService.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "data/remote/LocalFileRemoteConfigService.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "data/remote/RemoteSyetem.h"

engine::Task<void> RemoteConfigService::InitializeRemoteConfigAsync(std::function<void()> forceUpdateEvent) {
    co_await RemoteSyetem::InitializeRemoteConfigAsync(std::move(forceUpdateEvent));
}

void RemoteConfigService::UpdateCached() {
    RemoteConfigSyetem::UpdateCached();
}

void RemoteConfigService::Register() {
    CoreServices::SetRemoteConfigSystem(std::make_shared<RemoteConfigService>());
    // The desktop reads the remote values from a local file.
    RemoteSyetem::SetService(std::make_shared<LocalFileRemoteConfigService>());
}
