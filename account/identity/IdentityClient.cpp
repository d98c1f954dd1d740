/*
 * Keeps the one installed identity client in a named slot, which Install fills and Instance reads.
 */
#include "account/identity/IdentityClient.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<IIdentityClient> clientSlot("IdentityClient.Instance");

}  // namespace

std::shared_ptr<IIdentityClient> IdentityClient::Instance() {
    return clientSlot.Get();
}

void IdentityClient::Install(std::shared_ptr<IIdentityClient> client) {
    clientSlot.Fill(std::move(client));
}
