/*
 * Answers the profile's server and account calls at once with fixed results, so tests need no
 * network. FakeGameApi owns both managers and returns references to them, which stay valid as long
 * as it lives. SignIn and SignOut replace or clear the user that AuthUser returns, and a null user
 * is what signed out means here.
 */
#pragma once

#include <memory>
#include <string>

#include "core/services/IGameApiChooser.h"
#include "engine/tasks/TaskCombinators.h"

namespace profile_test {

class FakeAuthUser : public IAuthUser {
public:
    FakeAuthUser(std::string id, std::string token) : id_(std::move(id)), token_(std::move(token)) {}
    std::string UserId() const override { return id_; }
    // The same token comes back whether or not a refresh is forced; only the request is recorded.
    engine::Task<std::string> GetIdToken(bool forceRefresh) override {
        lastForceRefresh = forceRefresh;
        return engine::FromResult(token_);
    }
    // Starts as true, so a test can tell a call that passed false from no call.
    bool lastForceRefresh = true;

private:
    std::string id_;
    std::string token_;
};

class FakeAccountManager : public IAccountManager {
public:
    std::shared_ptr<IAuthUser> AuthUser() const override { return user; }
    // Completes without running the callback or setting user, so a login call does not sign anyone
    // in; SignIn does.
    engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback) override {
        return engine::CompletedTask();
    }
    engine::Task<void> LoginAccount_Email(std::string, std::string, bool, AuthCallback) override {
        return engine::CompletedTask();
    }
    std::shared_ptr<IAuthUser> user;
};

class FakeBaseManager : public IBaseManager {
public:
    engine::Task<ServerAPIResult> FetchAllData(std::string, bool, bool) override {
        return engine::FromResult(ServerAPIResult::Success());
    }
    engine::Task<ServerAPIResult> DailyRefresh(bool, bool) override {
        return engine::FromResult(ServerAPIResult::Success());
    }
};

// A game API whose only state is who is signed in.
class FakeGameApi : public IGameApiChooser {
public:
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return account; }
    IBaseManager& BaseManager() override { return base; }
    // A failure is given up at once.
    void DoError(int, const std::string&, std::function<void()>, std::function<void()> continuation) override {
        // Calling an empty std::function throws, hence the check. The other callback is not run.
        if (continuation)
            continuation();
    }

    void SignIn(std::string id = "user-1", std::string token = "secret-token") {
        // Makes a new user each time; a pointer taken earlier keeps the former user and its
        // recorded flag.
        account.user = std::make_shared<FakeAuthUser>(std::move(id), std::move(token));
    }
    void SignOut() { account.user.reset(); }

    FakeAccountManager account;
    FakeBaseManager base;
};

}  // namespace profile_test
