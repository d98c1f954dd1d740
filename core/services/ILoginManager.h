#pragma once

#include <functional>
#include <string>

#include "core/services/AuthResult.h"
#include "engine/tasks/Task.h"

// Connectivity check and the platform sign-ins that are not account-manager operations.
// Implemented by account/ (LoginManager), registered in CoreServices at start-up.
class ILoginManager {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;
    using StatusCallback = std::function<void(const std::string&)>;

    virtual ~ILoginManager() = default;

    // A routine on the main loop: calls back false at once without network reachability,
    // otherwise true when a request to a well-known page completed without error.
    virtual engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) = 0;
    // Each stores its callbacks (either may be empty); Apple also starts the sign-in where supported.
    virtual void DoFBLogin(AuthCallback callback, StatusCallback status) = 0;
    virtual void DoAppleLogin(AuthCallback callback, StatusCallback status) = 0;
    virtual void DoGoogleLogin(AuthCallback callback, StatusCallback status) = 0;
};
