/*
 * Declares a typed front for one service contract: the constructors pass the contract name and the
 * connection to the base, and the methods return tasks that yield the decoded reply.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the achievement service: pays out achievement rewards ("IAchievementServiceApi").
// Made by AchievementManager_Server.
class AchievementServiceClient : public net::ServiceClientBase {
public:
    // Static, so it can be passed to the base constructor before this object's own members exist.
    static constexpr const char* Contract = "IAchievementServiceApi";

    AchievementServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Explicit, so a channel pointer is not silently converted into a client.
    explicit AchievementServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> GetReward(std::string userId, std::string idToken,
                                                 std::string achievementID, std::string requestToken);
    // The progress value goes into the request body along with the ID, unlike GetReward, which
    // sends the ID alone.
    engine::Task<wire::ResponseResult> GetReward_Singer(std::string userId, std::string idToken,
                                                        std::string achievementID, int32_t progress,
                                                        std::string requestToken);
};

}  // namespace Service
