#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/AuthResult.h"
#include "core/services/IAuthUser.h"
#include "engine/tasks/Task.h"

// The account slot of the game-API set: sign-in with the identity service. The sign-in
// operations call back with their result and also complete their task.
// Implemented by account/ (the identity service), registered in CoreServices at start-up.
class IAccountManager {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;

    virtual ~IAccountManager() = default;

    // The signed-in user, or null before a successful sign-in and after sign-out.
    virtual std::shared_ptr<IAuthUser> AuthUser() const = 0;
    // Guest sign-in; on success the account id and platform go into the device-local profile.
    virtual engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback callback) = 0;
    // E-mail sign-in; the password is kept only in protected credential storage.
    virtual engine::Task<void> LoginAccount_Email(std::string email, std::string password, bool showLoading,
                                                  AuthCallback callback) = 0;
};
