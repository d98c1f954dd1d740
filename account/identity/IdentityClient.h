#pragma once

#include <memory>

#include "account/identity/IIdentityClient.h"

// The identity client: the identity service's desktop form (LocalIdentityService of the data folder,
// installed by AccountSetup) or a test's scripted client. Reading it before anything was installed
// stops the program with the slot's name; an engine reset forgets the installed one.
class IdentityClient {
public:
    static std::shared_ptr<IIdentityClient> Instance();
    static void Install(std::shared_ptr<IIdentityClient> client);
};
