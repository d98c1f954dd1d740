#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/identity/IIdentityClient.h"
#include "core/gameapi/IAccountManager.h"
#include "core/services/eLoginPlatform.h"

// What both account managers share: every operation but the deletion, on one pattern. The operation
// takes the identity client's default instance (and builds its credential), opens the loading popup
// when it shows one, sends its request and, on the main thread once it ended, hides the popup; on
// success it sets AuthUser, writes the account id, its own fields and the sign-in platform into the
// device-local profile and saves it, logs "UserID:" and the id and calls back with success; on failure
// it logs the error, calls back with the code and message of the innermost error and then shows the
// authentication-error message. Passwords and tokens are never logged. Main thread only.
class AccountManagerBase : public IAccountManager {
public:
    std::shared_ptr<IAuthUser> AuthUser() const override { return authUser_; }

    engine::Task<void> CreateAccount(std::string email, std::string password,
                                     AuthCallback createCallBack) override;
    engine::Task<void> LoginAccount_Email(std::string email, std::string password, bool showLoading,
                                          AuthCallback loginCallBack) override;
    engine::Task<void> LoginAccount_FB(std::string token, bool showLoading,
                                       AuthCallback loginCallBack) override;
    engine::Task<void> LoginAccount_Apple(std::string idToken, std::string rawNonce, std::string accessToken,
                                          bool showLoading, AuthCallback loginCallBack) override;
    engine::Task<void> LoginAccount_Google(std::string idToken, std::string accessToken, bool showLoading,
                                           AuthCallback loginCallBack) override;
    engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback loginCallBack) override;
    engine::Task<void> BindAccount_Email(std::string email, std::string password,
                                         AuthCallback bindCallBack) override;
    engine::Task<void> BindAccount_Twitter(std::string token, std::string secret,
                                           AuthCallback bindCallBack) override;
    engine::Task<void> BindAccount_FB(std::string token, AuthCallback bindCallBack) override;
    engine::Task<void> BindAccount_Apple(std::string idToken, std::string rawNonce, std::string accessToken,
                                         AuthCallback bindCallBack) override;
    engine::Task<void> BindAccount_Google(std::string idToken, std::string accessToken,
                                          AuthCallback bindCallBack) override;
    // Signs out of the identity service, wipes the device's stores, ends the session (AuthUser null),
    // then calls back with success.
    engine::Task<void> LogoutAccout(AuthCallback logoutCallBack) override;
    // Success and failure only reach the callback: no message, nothing stored.
    engine::Task<void> ForgetPassword(std::string email, AuthCallback logoutCallBack) override;

protected:
    struct Operation {
        const char* name = "";
        bool showLoading = true;
        std::function<engine::Task<IdentityOutcome>(IIdentityClient&)> request;
        // False for the password reset: AuthUser, the profile and the log stay as they are.
        bool signsIn = true;
        // The profile's fields after AccountID (e-mail and password); run only when `platform` is set.
        std::function<void()> storeFields;
        // Empty: the profile is not written (the provider binds).
        std::optional<eLoginPlatform> platform;
        bool showsAuthError = true;
    };

    engine::Task<void> Run(Operation operation, AuthCallback callback);
    // The end of a session: the identity service's sign-out, the provider texts forgotten, the local
    // wipe, then AuthUser cleared.
    void EndSession(IIdentityClient& client);
    static engine::Task<void> ShowLoading();
    static engine::Task<void> HideLoading();

    std::shared_ptr<IAuthUser> authUser_;
};
