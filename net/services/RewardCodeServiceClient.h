/*
 * Binds the reward-code contract name to the shared client base, which builds the call stub on a
 * newly opened channel or on one handed in. The single call gives its reply as a task.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the reward-code service: redeems a reward code ("IRewardCodeServiceApi").
// Made by RewardCodeManager_Server.
class RewardCodeServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IRewardCodeServiceApi";

    // The port is appended to the URL after a colon, so serverUrl must not carry a port of its
    // own.
    RewardCodeServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit RewardCodeServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> UseRewardCode(std::string userId, std::string idToken,
                                                     std::string rewardCodeID, std::string requestToken);
};

}  // namespace Service
