/*
 * Declares the workplace calls: start a make, finish or skip it, collect the result, and reinforce
 * a piece of equipment. Items and equipment have separate start and collect calls, while finishing
 * and skipping are shared by both. Apart from reinforcing, the calls address a workplace by mapID
 * and buildingID, so a caller must keep that pair to follow up on a make it started.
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

// The client of the workplace service: making items and equipment, skipping makes, reinforcing equipment
// ("IBuildingWorkPlaceServiceApi"). Made by BuildingWorkPlaceManager_Server.
class BuildingWorkPlaceServiceClient : public net::ServiceClientBase {
public:
    // Handed to the base by both constructors, so a client has the same contract name whichever
    // way it was connected.
    static constexpr const char* Contract = "IBuildingWorkPlaceServiceApi";

    // Leaves the connection to the base class, which receives the address and port unchanged.
    BuildingWorkPlaceServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit BuildingWorkPlaceServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // productID picks what to make; the later calls for this workplace do not take it again.
    engine::Task<wire::ResponseResult> MakeItem(std::string userId, std::string idToken, int32_t mapID,
                                                int32_t buildingID, int32_t productID,
                                                std::string requestToken);
    // Pairs with MakeItem, as RewardMakeEquipage does with MakeEquipage; the response arrives
    // through the Task, not through an output parameter.
    engine::Task<wire::ResponseResult> RewardMakeItem(std::string userId, std::string idToken, int32_t mapID,
                                                      int32_t buildingID, std::string requestToken);
    engine::Task<wire::ResponseResult> MakeEquipage(std::string userId, std::string idToken, int32_t mapID,
                                                    int32_t buildingID, int32_t productID,
                                                    std::string requestToken);
    engine::Task<wire::ResponseResult> RewardMakeEquipage(std::string userId, std::string idToken,
                                                          int32_t mapID, int32_t buildingID,
                                                          std::string requestToken);
    // Carries "user-id" and "authorization" only; requestToken is not sent.
    engine::Task<wire::ResponseResult> FinishMake(std::string userId, std::string idToken, int32_t mapID,
                                                  int32_t buildingID, std::string requestToken);
    // There is one skip call per way of paying for it, so the choice is made by which method is
    // called, not by an argument.
    engine::Task<wire::ResponseResult> GemSkipMake(std::string userId, std::string idToken, int32_t mapID,
                                                   int32_t buildingID, std::string requestToken);
    engine::Task<wire::ResponseResult> TicketSkipMake(std::string userId, std::string idToken, int32_t mapID,
                                                      int32_t buildingID, std::string requestToken);
    engine::Task<wire::ResponseResult> AdsSkipMake(std::string userId, std::string idToken, int32_t mapID,
                                                   int32_t buildingID, std::string requestToken);
    // equipageID is a string, unlike the numeric productID used when making equipment.
    engine::Task<wire::ResponseResult> ReinforceEquipage(std::string userId, std::string idToken,
                                                         int32_t mapID, std::string equipageID,
                                                         std::string requestToken);
};

}  // namespace Service
