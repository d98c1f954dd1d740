/*
 * Keeps the endpoint override in one process-wide slot, empty until SetOverride fills it and
 * emptied again by the registered singleton reset.
 */
#include "net/api/ServerEndpointSetting.h"

#include <utility>

#include "core/base/SingletonReset.h"

namespace {

std::optional<ServerEndpointSetting::Endpoint>& OverrideSlot() {
    static std::optional<ServerEndpointSetting::Endpoint> slot;
    static const bool registered = [] {
        SingletonReset::Register([] { OverrideSlot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

// Passing nullopt clears the override; a reference obtained earlier from Override sees the change.
void ServerEndpointSetting::SetOverride(std::optional<Endpoint> endpoint) {
    OverrideSlot() = std::move(endpoint);
}

const std::optional<ServerEndpointSetting::Endpoint>& ServerEndpointSetting::Override() {
    return OverrideSlot();
}
