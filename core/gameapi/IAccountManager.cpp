/*
 * Supplies the fallback bodies of the account operations that an implementation may leave out. The
 * ones taking a callback ignore their other arguments and pass it to one shared helper, which
 * reports the failure. DeleteAccount has no callback and puts the failure in its result instead.
 */
#include "core/gameapi/IAccountManager.h"

#include <utility>

namespace {

// The failure travels only through the callback: the task itself completes normally, so awaiting
// it does not reveal that nothing was done. The test is needed because calling an empty
// std::function throws.
engine::Task<void> NotAvailable(const IAccountManager::AuthCallback& callback) {
    if (callback)
        callback(AuthResult::Fail(IAccountManager::NotAvailableError, "No identity service"));
    // Makes the function a coroutine; without it no Task would be returned.
    co_return;
}

}  // namespace

engine::Task<void> IAccountManager::CreateAccount(std::string, std::string, AuthCallback createCallBack) {
    return NotAvailable(createCallBack);
}

engine::Task<void> IAccountManager::LoginAccount_FB(std::string, bool, AuthCallback loginCallBack) {
    return NotAvailable(loginCallBack);
}

engine::Task<void> IAccountManager::LoginAccount_Apple(std::string, std::string, std::string, bool,
                                                       AuthCallback loginCallBack) {
    return NotAvailable(loginCallBack);
}

engine::Task<void> IAccountManager::LoginAccount_Google(std::string, std::string, bool,
                                                        AuthCallback loginCallBack) {
    return NotAvailable(loginCallBack);
}

engine::Task<void> IAccountManager::BindAccount_Email(std::string, std::string, AuthCallback bindCallBack) {
    return NotAvailable(bindCallBack);
}

engine::Task<void> IAccountManager::BindAccount_Twitter(std::string, std::string, AuthCallback bindCallBack) {
    return NotAvailable(bindCallBack);
}

engine::Task<void> IAccountManager::BindAccount_FB(std::string, AuthCallback bindCallBack) {
    return NotAvailable(bindCallBack);
}

engine::Task<void> IAccountManager::BindAccount_Apple(std::string, std::string, std::string,
                                                      AuthCallback bindCallBack) {
    return NotAvailable(bindCallBack);
}

engine::Task<void> IAccountManager::BindAccount_Google(std::string, std::string, AuthCallback bindCallBack) {
    return NotAvailable(bindCallBack);
}

// Until overridden, this clears nothing and reports NotAvailableError like the sign-ins.
engine::Task<void> IAccountManager::LogoutAccout(AuthCallback logoutCallBack) {
    return NotAvailable(logoutCallBack);
}

engine::Task<void> IAccountManager::ForgetPassword(std::string, AuthCallback logoutCallBack) {
    return NotAvailable(logoutCallBack);
}

// The code here is 0, not NotAvailableError (-1), so a caller comparing with that constant will
// not recognise this failure.
engine::Task<ServerAPIResult> IAccountManager::DeleteAccount(bool) {
    co_return ServerAPIResult::Fail(0, "No identity service");
}
