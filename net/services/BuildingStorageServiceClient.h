/*
 * Declares the storage calls that sell items and equipment, with results delivered later through a
 * Task. Connection set-up is left to the base class, and credentials are arguments of each call,
 * not state of the client.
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

// The client of the storage service: selling items and equipment ("IBuildingStorageServiceApi").
// Made by BuildingStorageManager_Server.
class BuildingStorageServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IBuildingStorageServiceApi";

    BuildingStorageServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Explicit, so a channel pointer never turns into a client by implicit conversion.
    explicit BuildingStorageServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> SellItem(std::string userId, std::string idToken, int32_t mapID,
                                                int32_t itemID, int32_t sellCount, std::string requestToken);
    // Items are sold by number and count, equipment by a string ID, so the two IDs cannot be
    // swapped unnoticed.
    engine::Task<wire::ResponseResult> SellEquipage(std::string userId, std::string idToken, int32_t mapID,
                                                    std::string equipageID, std::string requestToken);
};

}  // namespace Service
