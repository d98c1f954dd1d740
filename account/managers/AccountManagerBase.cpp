#include "account/managers/AccountManagerBase.h"

#include <exception>
#include <utility>

#include "account/identity/IdentityClient.h"
#include "account/identity/IdentityError.h"
#include "account/login/AppleSignInBase.h"
#include "account/managers/AccountLocalWipe.h"
#include "account/ui/PasswordNotices.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "ui/popups/PopupUI_NetLoading1.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

void StoreEmailAccount(const std::string& email, const std::string& password) {
    LocalSaveDataSystem::SetEmail(email);
    // Protected storage answers later; the player hears of a password it could not keep.
    LocalSaveDataSystem::SetEmailPassword(password, &PasswordNotices::Stored);
}

}  // namespace

engine::Task<void> AccountManagerBase::ShowLoading() {
    try {
        PopupUI_NetLoading1* popup = co_await UIStation::Instance().CallPopup<PopupUI_NetLoading1>();
        if (popup->IsHide())
            popup->Show();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("AccountManager: the loading popup did not open: ") + error.what());
    }
}

engine::Task<void> AccountManagerBase::HideLoading() {
    try {
        PopupUI_NetLoading1* popup = co_await UIStation::Instance().CallPopup<PopupUI_NetLoading1>();
        if (!popup->IsHide())
            popup->Hide();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("AccountManager: the loading popup did not close: ") + error.what());
    }
}

engine::Task<void> AccountManagerBase::Run(Operation operation, AuthCallback callback) {
    std::shared_ptr<IIdentityClient> client = IdentityClient::Instance();
    if (operation.showLoading)
        co_await ShowLoading();
    IdentityOutcome outcome;
    try {
        engine::Task<IdentityOutcome> request = operation.request(*client);
        outcome = co_await std::move(request);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        outcome = IdentityOutcome::Failure(std::current_exception());
    }
    if (operation.showLoading)
        co_await HideLoading();

    if (outcome.Succeeded()) {
        if (operation.signsIn) {
            std::shared_ptr<IAuthUser> user = outcome.user ? outcome.user : client->CurrentUser();
            authUser_ = user;
            const std::string userId = user ? user->UserId() : std::string();
            if (operation.platform) {
                LocalSaveDataSystem::SetAccountID(userId);
                if (operation.storeFields)
                    operation.storeFields();
                LocalSaveDataSystem::SetLoginPlatform(*operation.platform);
                LocalSaveDataSystem::Save();
            }
            engine::Log::Message("UserID:" + userId);
        }
        if (callback)
            callback(AuthResult::Success());
        co_return;
    }

    IdentityErrorInfo error;
    if (outcome.status == IdentityOutcome::Status::Cancelled)
        error = {IdentityErrorCode::Cancelled, "The request was cancelled."};
    else
        error = IdentityErrorInfo::RootOf(outcome.error);
    engine::Log::Warning(std::string("AccountManager: ") + operation.name + " failed (" +
                         std::to_string(error.code) + "): " + error.message);
    if (callback)
        callback(AuthResult::Fail(error.code, error.message));
    if (operation.showsAuthError)
        co_await MessageManager::Error_AuthError(error.code);
}

engine::Task<void> AccountManagerBase::CreateAccount(std::string email, std::string password,
                                                     AuthCallback createCallBack) {
    Operation operation;
    operation.name = "CreateAccount";
    operation.request = [email, password](IIdentityClient& client) {
        return client.CreateUserWithEmailAndPassword(email, password);
    };
    operation.storeFields = [email, password] { StoreEmailAccount(email, password); };
    operation.platform = eLoginPlatform::Email;
    return Run(std::move(operation), std::move(createCallBack));
}

engine::Task<void> AccountManagerBase::LoginAccount_Email(std::string email, std::string password,
                                                          bool showLoading, AuthCallback loginCallBack) {
    Operation operation;
    operation.name = "LoginAccount_Email";
    operation.showLoading = showLoading;
    operation.request = [email, password](IIdentityClient& client) {
        return client.SignInWithEmailAndPassword(email, password);
    };
    operation.storeFields = [email, password] { StoreEmailAccount(email, password); };
    operation.platform = eLoginPlatform::Email;
    return Run(std::move(operation), std::move(loginCallBack));
}

engine::Task<void> AccountManagerBase::LoginAccount_FB(std::string token, bool showLoading,
                                                       AuthCallback loginCallBack) {
    Operation operation;
    operation.name = "LoginAccount_FB";
    operation.showLoading = showLoading;
    operation.request = [credential = IdentityCredential::Facebook(std::move(token))](
                            IIdentityClient& client) { return client.SignInWithCredential(credential); };
    operation.platform = eLoginPlatform::FB;
    return Run(std::move(operation), std::move(loginCallBack));
}

engine::Task<void> AccountManagerBase::LoginAccount_Apple(std::string idToken, std::string rawNonce,
                                                          std::string accessToken, bool showLoading,
                                                          AuthCallback loginCallBack) {
    Operation operation;
    operation.name = "LoginAccount_Apple";
    operation.showLoading = showLoading;
    operation.request = [credential =
                             IdentityCredential::OAuth(IdentityCredential::AppleProvider, std::move(idToken),
                                                       std::move(rawNonce), std::move(accessToken))](
                            IIdentityClient& client) { return client.SignInWithCredential(credential); };
    operation.platform = eLoginPlatform::Apple;
    return Run(std::move(operation), std::move(loginCallBack));
}

engine::Task<void> AccountManagerBase::LoginAccount_Google(std::string idToken, std::string accessToken,
                                                           bool showLoading, AuthCallback loginCallBack) {
    Operation operation;
    operation.name = "LoginAccount_Google";
    operation.showLoading = showLoading;
    operation.request = [credential = IdentityCredential::Google(std::move(idToken), std::move(accessToken))](
                            IIdentityClient& client) { return client.SignInWithCredential(credential); };
    operation.platform = eLoginPlatform::Google;
    return Run(std::move(operation), std::move(loginCallBack));
}

engine::Task<void> AccountManagerBase::LoginAccount_Anonymously(bool showLoading,
                                                                AuthCallback loginCallBack) {
    Operation operation;
    operation.name = "LoginAccount_Anonymously";
    operation.showLoading = showLoading;
    operation.request = [](IIdentityClient& client) { return client.SignInAnonymously(); };
    operation.platform = eLoginPlatform::Anonymously;
    return Run(std::move(operation), std::move(loginCallBack));
}

engine::Task<void> AccountManagerBase::BindAccount_Email(std::string email, std::string password,
                                                         AuthCallback bindCallBack) {
    Operation operation;
    operation.name = "BindAccount_Email";
    operation.request = [credential = IdentityCredential::Email(email, password)](IIdentityClient& client) {
        return client.LinkWithCredential(credential);
    };
    operation.storeFields = [email, password] { StoreEmailAccount(email, password); };
    operation.platform = eLoginPlatform::Email;
    return Run(std::move(operation), std::move(bindCallBack));
}

engine::Task<void> AccountManagerBase::BindAccount_Twitter(std::string token, std::string secret,
                                                           AuthCallback bindCallBack) {
    Operation operation;
    operation.name = "BindAccount_Twitter";
    operation.request = [credential = IdentityCredential::Twitter(std::move(token), std::move(secret))](
                            IIdentityClient& client) { return client.LinkWithCredential(credential); };
    return Run(std::move(operation), std::move(bindCallBack));
}

engine::Task<void> AccountManagerBase::BindAccount_FB(std::string token, AuthCallback bindCallBack) {
    Operation operation;
    operation.name = "BindAccount_FB";
    operation.request = [credential = IdentityCredential::Facebook(std::move(token))](
                            IIdentityClient& client) { return client.LinkWithCredential(credential); };
    return Run(std::move(operation), std::move(bindCallBack));
}

engine::Task<void> AccountManagerBase::BindAccount_Apple(std::string idToken, std::string rawNonce,
                                                         std::string accessToken, AuthCallback bindCallBack) {
    Operation operation;
    operation.name = "BindAccount_Apple";
    operation.request = [credential =
                             IdentityCredential::OAuth(IdentityCredential::AppleProvider, std::move(idToken),
                                                       std::move(rawNonce), std::move(accessToken))](
                            IIdentityClient& client) { return client.LinkWithCredential(credential); };
    return Run(std::move(operation), std::move(bindCallBack));
}

engine::Task<void> AccountManagerBase::BindAccount_Google(std::string idToken, std::string accessToken,
                                                          AuthCallback bindCallBack) {
    Operation operation;
    operation.name = "BindAccount_Google";
    operation.request = [credential = IdentityCredential::Google(std::move(idToken), std::move(accessToken))](
                            IIdentityClient& client) { return client.LinkWithCredential(credential); };
    return Run(std::move(operation), std::move(bindCallBack));
}

engine::Task<void> AccountManagerBase::ForgetPassword(std::string email, AuthCallback logoutCallBack) {
    Operation operation;
    operation.name = "ForgetPassword";
    operation.request = [email = std::move(email)](IIdentityClient& client) {
        return client.SendPasswordResetEmail(email);
    };
    operation.signsIn = false;
    operation.showsAuthError = false;
    return Run(std::move(operation), std::move(logoutCallBack));
}

void AccountManagerBase::EndSession(IIdentityClient& client) {
    client.SignOut();
    AppleSignInBase::ClearCredentialTexts();
    AccountLocalWipe::Run();
    authUser_.reset();
}

engine::Task<void> AccountManagerBase::LogoutAccout(AuthCallback logoutCallBack) {
    std::shared_ptr<IIdentityClient> client = IdentityClient::Instance();
    EndSession(*client);
    if (logoutCallBack)
        logoutCallBack(AuthResult::Success());
    co_return;
}
