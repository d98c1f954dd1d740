#pragma once

#include <memory>

#include "account/identity/IIdentityClient.h"

// The identity client's default instance: the local identity service of the data folder unless one
// was installed (tests install scripted clients; AccountSetup the configured service). An engine reset
// forgets the installed one.
class IdentityClient {
public:
    static std::shared_ptr<IIdentityClient> DefaultInstance();
    static void Install(std::shared_ptr<IIdentityClient> client);
};
