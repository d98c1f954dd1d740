/*
 * Declares the production calls of one contract. Collecting products takes plain IDs, while the
 * batch call takes an opaque byte buffer, so the layout of the events is settled by the code that
 * fills that buffer, not here.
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

// The client of the production service: collecting finished products and the batch of queued production
// actions ("IBuildingMakeServiceApi"). Made by BuildingMakeManager_Server.
class BuildingMakeServiceClient : public net::ServiceClientBase {
public:
    // Passed to the base by both constructors, so the two ways of connecting address the same
    // service.
    static constexpr const char* Contract = "IBuildingMakeServiceApi";

    BuildingMakeServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit BuildingMakeServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> GetAllFinishProduct(std::string userId, std::string idToken,
                                                           int32_t mapID, int32_t buildingID,
                                                           std::string requestToken);
    // One buffer stands for the whole batch and yields a single ResponseResult.
    engine::Task<wire::ResponseResult> DoAllEventList(std::string userId, std::string idToken,
                                                      wire::Bytes buildingMakeEvents,
                                                      std::string requestToken);
};

}  // namespace Service
