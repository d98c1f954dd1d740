#pragma once

#include <string>
#include <utility>

#include "core/services/ServerAPIResult.h"
#include "net/api/PendingManagerInterfaces.h"
#include "ui/services/IPlayerInfoManager.h"

// What a slot holds while the rules behind it are not built: every operation fails with code 0 and
// "<slot> is not available".
template <class Interface>
class UnavailableManager final : public Interface {
public:
    explicit UnavailableManager(std::string slotName) : slotName_(std::move(slotName)) {}
    ServerAPIResult Availability() const override {
        return ServerAPIResult::Fail(0, slotName_ + " is not available");
    }

private:
    std::string slotName_;
};

class UnavailablePlayerInfoManager final : public IPlayerInfoManager {
public:
    engine::Task<ServerAPIResult> SetNickName(std::string nickName, bool isRepeatApi) override;
};
