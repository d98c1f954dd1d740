/*
 * Replaces the interactive sign-in with an automatic guest sign-in through the current account
 * manager, and answers the connectivity question with a constant yes. The popup routes the sign-in
 * result to one of its two callbacks: success to the account callback, failure to cancel.
 */
#include "net/dev/DevelopmentSignIn.h"

#include <memory>
#include <utility>

#include "core/services/CoreServices.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCombinators.h"

void DevelopmentLoginPopup::Show(AccountCallback accountCallback, std::function<void()> cancel) {
    // The local pointer holds the chooser for the duration of the call.
    std::shared_ptr<IGameApiChooser> api = CoreServices::GameApiChooser();
    api->AccountManager()
        .LoginAccount_Anonymously(
            false,
            [accountCallback = std::move(accountCallback),
             cancel = std::move(cancel)](const AuthResult& result) {
                if (result.IsSuccess) {
                    if (accountCallback)
                        accountCallback(result);
                    // Returns even when no account callback was given, so a success never reaches
                    // cancel.
                    return;
                }
                engine::Log::Warning("DevelopmentLoginPopup: the sign-in failed: " + result.ErrorMessage);
                if (cancel)
                    cancel();
            })
        .Forget();
}

engine::Task<void> DevelopmentLoginManager::CheckInternetConnection(std::function<void(bool)> callback) {
    if (callback)
        callback(true);
    return engine::CompletedTask();
}

// Neither callback is run, here or in the two sign-ins below; the log line is the only effect.
void DevelopmentLoginManager::DoFBLogin(AuthCallback, StatusCallback) {
    engine::Log::Message("LoginManager.DoFBLogin: not available with a development identity");
}

void DevelopmentLoginManager::DoAppleLogin(AuthCallback, StatusCallback) {
    engine::Log::Message("LoginManager.DoAppleLogin: not available with a development identity");
}

void DevelopmentLoginManager::DoGoogleLogin(AuthCallback, StatusCallback) {
    engine::Log::Message("LoginManager.DoGoogleLogin: not available with a development identity");
}
