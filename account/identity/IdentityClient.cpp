#include "account/identity/IdentityClient.h"

#include <utility>

#include "account/identity/LocalIdentityService.h"
#include "engine/base/FrameHooks.h"

namespace {

std::shared_ptr<IIdentityClient>& Slot() {
    static std::shared_ptr<IIdentityClient> client;
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { client.reset(); });
        return true;
    }();
    (void)registered;
    return client;
}

}  // namespace

std::shared_ptr<IIdentityClient> IdentityClient::DefaultInstance() {
    std::shared_ptr<IIdentityClient>& client = Slot();
    if (!client)
        client = std::make_shared<LocalIdentityService>(LocalIdentityService::Options{});
    return client;
}

void IdentityClient::Install(std::shared_ptr<IIdentityClient> client) {
    Slot() = std::move(client);
}
