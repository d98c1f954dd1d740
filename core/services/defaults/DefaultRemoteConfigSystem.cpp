/*
 * Both operations only log. Initialization hands back a task that is already complete, so a
 * start-up sequence awaiting it can go straight on.
 */
#include "core/services/defaults/DefaultRemoteConfigSystem.h"

#include "core/services/defaults/DefaultServiceLog.h"

#include "engine/tasks/TaskCombinators.h"

engine::Task<void> DefaultRemoteConfigSystem::InitializeRemoteConfigAsync(
    std::function<void()> /*forceUpdateEvent*/) {
    LogDefaultService("RemoteSyetem.InitializeRemoteConfigAsync");
    return engine::CompletedTask();
}

void DefaultRemoteConfigSystem::UpdateCached() {
    LogDefaultService("RemoteConfigSyetem.UpdateCached");
}
