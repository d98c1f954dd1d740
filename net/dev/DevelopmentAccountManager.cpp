/*
 * Serves the account slot from one identity fixed at construction, contacting no service. A guest
 * sign-in wraps that identity in a user object, records it in the local profile and then reports
 * through the callback; AuthUser() is null until then. The e-mail sign-in leaves the user and the
 * profile as they were. Both do their work before returning, so the callback has run by the time
 * the caller holds the task.
 */
#include "net/dev/DevelopmentAccountManager.h"

#include <utility>

#include "core/services/eLoginPlatform.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCombinators.h"

namespace {

class DevelopmentAuthUser final : public IAuthUser {
public:
    explicit DevelopmentAuthUser(DevelopmentIdentity identity) : identity_(std::move(identity)) {}
    std::string UserId() const override { return identity_.UserId; }
    // The token is fixed, so a forced refresh yields the same one, in a task that is already
    // complete.
    engine::Task<std::string> GetIdToken(bool /*forceRefresh*/) override {
        return engine::FromResult(identity_.Token);
    }

private:
    DevelopmentIdentity identity_;
};

}  // namespace

DevelopmentAccountManager::DevelopmentAccountManager(DevelopmentIdentity identity)
    : identity_(std::move(identity)) {}

engine::Task<void> DevelopmentAccountManager::LoginAccount_Anonymously(bool /*showLoading*/,
                                                                       AuthCallback callback) {
    // A new object for each sign-in, with its own copy of the identity: a pointer handed out
    // earlier keeps its user.
    user_ = std::make_shared<DevelopmentAuthUser>(identity_);
    LocalSaveDataSystem::SetAccountID(identity_.UserId);
    LocalSaveDataSystem::SetLoginPlatform(eLoginPlatform::Anonymously);
    LocalSaveDataSystem::Save();
    engine::Log::Message("UserID:" + identity_.UserId);
    // Comes last, so that the callback already finds AuthUser() set and the profile saved.
    if (callback)
        callback(AuthResult{true, 0, {}});
    return engine::CompletedTask();
}

engine::Task<void> DevelopmentAccountManager::LoginAccount_Email(std::string /*email*/,
                                                                 std::string /*password*/,
                                                                 bool /*showLoading*/,
                                                                 AuthCallback callback) {
    engine::Log::Warning(
        "DevelopmentAccountManager: e-mail sign-in is not available with a development identity");
    // The refusal reaches the caller through the callback only; the returned task completes
    // normally.
    if (callback)
        callback(AuthResult{false, NotAvailableError, "E-mail sign-in is not available"});
    return engine::CompletedTask();
}
