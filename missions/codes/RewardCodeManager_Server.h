#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/gameapi/IRewardCodeManager.h"
#include "data/save/getters/RewardCodeManager_Getter_Client.h"
#include "net/services/RewardCodeServiceClient.h"
#include "net/wire/RequestRecords.h"

// Reward codes in server mode: the reward-code service redeems the code (1001 used, 1002 not valid);
// the items, the profile and the player missions of its reply are merged, then the granted rewards are
// presented one after another.
class RewardCodeManager_Server : public IRewardCodeManager {
public:
    RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                             const std::string& serverUrl, int port);
    RewardCodeManager_Server(std::shared_ptr<RewardCodeManager_Getter_Client> getter,
                             std::unique_ptr<Service::RewardCodeServiceClient> client);

    IRewardCodeManager_Getter& RewardCodeManager_Getter() override { return *getter_; }
    engine::Task<ServerAPIResult> UseRewardCode(std::string rewardCodeID, bool isRepeatApi) override;

    // The item stack a currency reward shows (money, music coins, free gems, moonstones); nothing for
    // the other kinds or an amount of 0 or less.
    static std::optional<ItemValueStateData> CurrencyOf(const wire::RewardCode_RewardData& reward);
    // Presents the reward at index and, when its popup closes, the next one; a song pack, song or chart
    // this device does not know shows "Error_NotOpenContent" and ends the chain.
    static void ShowReward(std::vector<wire::RewardCode_RewardData> rewards, size_t index);

    std::unique_ptr<Service::RewardCodeServiceClient> mServiceClient;

private:
    static engine::Task<void> ShowSongPack(std::string productID, std::function<void()> next);

    std::shared_ptr<RewardCodeManager_Getter_Client> getter_;
};
