#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/services/CoreServices.h"
#include "core/services/IGameApiChooser.h"
#include "engine/tasks/TaskCombinators.h"

namespace net_test {

class FakeUser final : public IAuthUser {
public:
    FakeUser(std::string id, std::string token) : id_(std::move(id)), token_(std::move(token)) {}
    std::string UserId() const override { return id_; }
    engine::Task<std::string> GetIdToken(bool) override { return engine::FromResult(token_); }

private:
    std::string id_;
    std::string token_;
};

// An account slot with a signed-in user (or none).
class FakeAccountManager final : public IAccountManager {
public:
    std::shared_ptr<IAuthUser> user;
    std::shared_ptr<IAuthUser> AuthUser() const override { return user; }
    engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback) override {
        return engine::CompletedTask();
    }
    engine::Task<void> LoginAccount_Email(std::string, std::string, bool, AuthCallback) override {
        return engine::CompletedTask();
    }
};

// A base slot whose fetch loads the local save and whose refresh has nothing to reset.
class LocalLoadBaseManager final : public IBaseManager {
public:
    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool, bool) override {
        std::shared_ptr<ISaveDataSystem> save = CoreServices::SaveDataSystem();
        co_await save->Load(std::move(userID));
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> DailyRefresh(bool, bool) override {
        return engine::FromResult(ServerAPIResult::Success());
    }
};

class FakeChooser final : public IGameApiChooser {
public:
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return accounts; }
    IBaseManager& BaseManager() override { return base; }
    // A failure is given up at once.
    void DoError(int, const std::string&, std::function<void()>, std::function<void()> continuation) override {
        if (continuation)
            continuation();
    }

    FakeAccountManager accounts;
    LocalLoadBaseManager base;
};

}  // namespace net_test
