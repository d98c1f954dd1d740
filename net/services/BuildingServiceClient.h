/*
 * Declares typed remote calls covering a building upgrade: starting it, checking it, finishing it
 * and skipping time. The base class is given the contract name and either a server address or a
 * ready channel, and each call returns a Task that yields a wire::ResponseResult. The class adds
 * no fields of its own, so user ID, ID token and request token are passed in again on each call.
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

// The client of the building service: building upgrades, from their start to their collection
// ("IBuildingServiceApi"). Made by BuildingManager_Server.
class BuildingServiceClient : public net::ServiceClientBase {
public:
    // Being static and constexpr, it can be read while the base is still being constructed, which
    // both constructors rely on.
    static constexpr const char* Contract = "IBuildingServiceApi";

    BuildingServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // The caller may keep its own shared_ptr, so one channel can serve several clients.
    explicit BuildingServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> DoBuildingUpgrade(std::string userId, std::string idToken,
                                                         int32_t mapID, int32_t buildingID,
                                                         int32_t characterID, int32_t selectPropsID,
                                                         std::string requestToken);
    engine::Task<wire::ResponseResult> CheckUpgradeFinish(std::string userId, std::string idToken,
                                                          int32_t mapID, int32_t buildingID,
                                                          std::string requestToken);
    engine::Task<wire::ResponseResult> FinishUpgrade(std::string userId, std::string idToken, int32_t mapID,
                                                     int32_t buildingID, std::string requestToken);
    // No map or building is named here, unlike the three calls above; characterID is the one ID
    // sent.
    engine::Task<wire::ResponseResult> SkipUpgrade(std::string userId, std::string idToken,
                                                   int32_t characterID, int32_t SkipSec,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> FinishUpgrade_Song(std::string userId, std::string idToken,
                                                          int32_t characterID, std::string requestToken);
};

}  // namespace Service
