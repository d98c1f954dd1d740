#pragma once

#include <string>

#include "engine/tasks/Task.h"

// The user signed in with the identity service.
class IAuthUser {
public:
    virtual ~IAuthUser() = default;
    virtual std::string UserId() const = 0;
    // A current identity token; never stored or logged by its callers.
    virtual engine::Task<std::string> GetIdToken(bool forceRefresh) = 0;
};
