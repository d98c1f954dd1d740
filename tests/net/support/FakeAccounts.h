#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/services/IGameApiChooser.h"
#include "core/services/defaults/DefaultBaseManager.h"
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

class FakeChooser final : public IGameApiChooser {
public:
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return accounts; }
    IBaseManager& BaseManager() override { return base; }

    FakeAccountManager accounts;
    DefaultBaseManager base;
};

}  // namespace net_test
