/*
 * Both sign-in methods log their own name and end in one shared failure path, which reports the
 * error through the callback before the method returns.
 */
#include "core/services/defaults/DefaultAccountManager.h"

#include <utility>

#include "core/services/defaults/DefaultServiceLog.h"
#include "engine/tasks/TaskCombinators.h"

namespace {

// An empty callback is skipped. The returned task is already complete in both cases and carries no
// result, so an awaiting caller learns of the failure only through the callback.
engine::Task<void> FailSignIn(const IAccountManager::AuthCallback& callback) {
    if (callback)
        callback(AuthResult{false, DefaultAccountManager::NoIdentityServiceError, "No identity service"});
    return engine::CompletedTask();
}

}  // namespace

engine::Task<void> DefaultAccountManager::LoginAccount_Anonymously(bool /*showLoading*/,
                                                                   AuthCallback callback) {
    LogDefaultService("IAccountManager.LoginAccount_Anonymously");
    return FailSignIn(callback);
}

engine::Task<void> DefaultAccountManager::LoginAccount_Email(std::string /*email*/, std::string /*password*/,
                                                             bool /*showLoading*/, AuthCallback callback) {
    // Neither the address nor the password is logged.
    LogDefaultService("IAccountManager.LoginAccount_Email");
    return FailSignIn(callback);
}
