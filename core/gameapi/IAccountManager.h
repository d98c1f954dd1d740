#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/AuthResult.h"
#include "core/services/IAuthUser.h"
#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The account slot of the game-API set: the player's identity with the identity service. Every
// operation but DeleteAccount reports through its callback (which may be empty); callers act on the
// callback, not on the task. Implemented by account/ (AccountManager_Client and _Server), chosen
// with the other managers at start-up. The members without a body here fail with
// NotAvailableError until an implementation overrides them.
class IAccountManager {
public:
    using AuthCallback = std::function<void(const AuthResult&)>;
    static constexpr int NotAvailableError = -1;

    virtual ~IAccountManager() = default;

    // The signed-in user, or null before a successful sign-in and after sign-out.
    virtual std::shared_ptr<IAuthUser> AuthUser() const = 0;
    // A new e-mail account, signed in; on success as LoginAccount_Email.
    virtual engine::Task<void> CreateAccount(std::string email, std::string passward,
                                             AuthCallback createCallBack);
    // E-mail sign-in; the password is kept only in protected credential storage.
    virtual engine::Task<void> LoginAccount_Email(std::string email, std::string passward, bool showLoading,
                                                  AuthCallback loginCallBack) = 0;
    virtual engine::Task<void> LoginAccount_FB(std::string token, bool showLoading,
                                               AuthCallback loginCallBack);
    virtual engine::Task<void> LoginAccount_Apple(std::string idToken, std::string rawNonce,
                                                  std::string accessToken, bool showLoading,
                                                  AuthCallback loginCallBack);
    virtual engine::Task<void> LoginAccount_Google(std::string idToken, std::string accessToken,
                                                   bool showLoading, AuthCallback loginCallBack);
    // Guest sign-in; on success the account id and platform go into the device-local profile.
    virtual engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback loginCallBack) = 0;
    // Links a further credential to the signed-in user.
    virtual engine::Task<void> BindAccount_Email(std::string email, std::string password,
                                                 AuthCallback bindCallBack);
    virtual engine::Task<void> BindAccount_Twitter(std::string token, std::string secret,
                                                   AuthCallback bindCallBack);
    virtual engine::Task<void> BindAccount_FB(std::string token, AuthCallback bindCallBack);
    virtual engine::Task<void> BindAccount_Apple(std::string idToken, std::string rawNonce,
                                                 std::string accessToken, AuthCallback bindCallBack);
    virtual engine::Task<void> BindAccount_Google(std::string idToken, std::string accessToken,
                                                  AuthCallback bindCallBack);
    // Signs out and wipes the device's stores; always succeeds.
    virtual engine::Task<void> LogoutAccout(AuthCallback logoutCallBack);
    // Asks the identity service to send its password-reset mail.
    virtual engine::Task<void> ForgetPassword(std::string email, AuthCallback logoutCallBack);
    // Deletes the account (and, on success, the device's stores).
    virtual engine::Task<ServerAPIResult> DeleteAccount(bool isRepeatApi);
};
