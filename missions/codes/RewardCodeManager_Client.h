#pragma once

#include <memory>

#include "core/gameapi/IRewardCodeManager.h"
#include "data/save/getters/RewardCodeManager_Getter_Client.h"

// Reward codes on the device: codes exist only on the game server, so every code fails with 1002
// "InvalidRewardCode" and nothing is granted.
class RewardCodeManager_Client : public IRewardCodeManager {
public:
    static constexpr int InvalidRewardCode = 1002;

    explicit RewardCodeManager_Client(std::shared_ptr<RewardCodeManager_Getter_Client> getter)
        : getter_(std::move(getter)) {}

    IRewardCodeManager_Getter& RewardCodeManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> UseRewardCode(std::string rewardCodeID, bool isRepeatApi) override;

private:
    std::shared_ptr<RewardCodeManager_Getter_Client> getter_;
};
