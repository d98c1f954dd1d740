/*
 * Sends the workplace operations to the service and merges the replies into the local save. An
 * operation first gets a request token from the repeat flag and a key made of its route name and
 * arguments, then hands ServerOperation::Run the client, the token and two lambdas, one that sends
 * and one that merges. The merge steps are joined with &&, so they run from left to right and the
 * first one that fails stops the rest; nothing here takes back the steps already done. FinishMake
 * also asks the local rules before sending.
 */
#include "island/base/workplace/BuildingWorkPlaceManager_Server.h"

#include "data/save/SaveDataSystem.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::BuildingWorkPlaceServiceClient;

// The transform gets the save's profile through the shared accessor, and its result decides
// whether the merge chain goes on.
bool Profile(const wire::ResponseResult& reply) {
    return ApiSaveTranformer::Transform_PlayerInfo(reply.ResultData,
                                                   SaveDataSystem::Instance().Get_PlayerInfoDataShared());
}

// Returns true whatever the two transforms do, so it can stand in an && chain without failing it.
// A reply without mission records therefore does not fail the operation here.
bool PlayerMissions(const wire::ResponseResult& reply) {
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    return true;
}

}  // namespace

// Makes the client from the address and delegates, so both ways of construction end in the same
// initialiser list.
BuildingWorkPlaceManager_Server::BuildingWorkPlaceManager_Server(
    std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter, const std::string& serverUrl, int port)
    : BuildingWorkPlaceManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Both pointers are stored unchecked and dereferenced later, so neither may be null.
BuildingWorkPlaceManager_Server::BuildingWorkPlaceManager_Server(
    std::shared_ptr<BuildingWorkPlaceManager_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::MakeItem(int mapID, int buildingID,
                                                                        int productID, bool isRepeatApi) {
    // The key holds what defines the operation, so a repeat has to bring the same arguments to
    // arrive at the same key. For map 1, building 5 and product 12 it is built from the route
    // name, 1, 5 and 12.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/MakeItem", int32_t{mapID},
                                              int32_t{buildingID}, int32_t{productID}));
    // The token is moved, as it is not needed here again. The coroutine's frame keeps the
    // arguments but only a pointer to the manager, so the manager must live until the task ends:
    // Run works on its client.
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            // Run supplies user, id and request; the map, building and product are copies captured
            // when the lambda was made.
            return c.MakeItem(user, id, mapID, buildingID, productID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The building goes first: if its record does not merge, the items are left as they
            // were and the lambda reports false.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::RewardMakeItem(int mapID, int buildingID,
                                                                              bool isRepeatApi) {
    // The call carries no product, so the key is made of the route name, the map and the building
    // alone.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/RewardMakeItem", int32_t{mapID},
                                              int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.RewardMakeItem(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Collecting adds the profile to the two steps of MakeItem, and it is touched only
            // after the building and the items have merged.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ServerOperation::MergeItems(reply, mapID) && Profile(reply);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::MakeEquipage(int mapID, int buildingID,
                                                                            int productID, bool isRepeatApi) {
    // The arguments are the same as in MakeItem; the route name in the key is what keeps the two
    // operations apart.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/MakeEquipage", int32_t{mapID},
                                              int32_t{buildingID}, int32_t{productID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.MakeEquipage(user, id, mapID, buildingID, productID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The missions are refreshed only once the building and the items have merged; as the
            // last step returns true, it cannot change the outcome.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ServerOperation::MergeItems(reply, mapID) && PlayerMissions(reply);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::RewardMakeEquipage(int mapID, int buildingID,
                                                                                  bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/RewardMakeEquipage",
                                              int32_t{mapID}, int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.RewardMakeEquipage(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The collected piece is read as an equipage record, so Transform_Equipage stands
            // where RewardMakeItem merges items. It is given only the map, since the caller has no
            // equipage id to pass.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ApiSaveTranformer::Transform_Equipage(reply.ResultData, mapID) && Profile(reply) &&
                   PlayerMissions(reply);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::FinishMake(int mapID, int buildingID,
                                                                          bool isRepeatApi) {
    // A job that is not due leaves before a token is requested. The caller gets the same success
    // as after a completed call, so it has to read the building record to learn whether the job is
    // finished.
    if (!WorkPlaceRules::IsMakeDue(mapID, buildingID))
        co_return ServerAPIResult::Success();
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/FinishMake", int32_t{mapID},
                                              int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishMake(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Finishing merges the building alone; the items and the profile in the save are not
            // touched.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::GemSkipMake(int mapID, int buildingID,
                                                                           bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/GemSkipMake", int32_t{mapID},
                                              int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.GemSkipMake(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The items are merged after the building, as in MakeItem, and the profile is left
            // alone, unlike in AdsSkipMake.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::TicketSkipMake(int mapID, int buildingID,
                                                                              bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/TicketSkipMake", int32_t{mapID},
                                              int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.TicketSkipMake(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The merge is the same as for GemSkipMake; the two operations differ in the service
            // call and in the route name of the key.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::AdsSkipMake(int mapID, int buildingID,
                                                                           bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/AdsSkipMake", int32_t{mapID},
                                              int32_t{buildingID}));
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.AdsSkipMake(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Here the profile goes first, so a reply whose profile does not merge leaves the
            // local building untouched. No items are merged for this kind of skip.
            return Profile(reply) &&
                   ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID);
        });
}

engine::Task<ServerAPIResult> BuildingWorkPlaceManager_Server::ReinforceEquipage(int mapID,
                                                                                 std::string equipageID,
                                                                                 bool isRepeatApi) {
    // The piece's id goes into the key as text beside the map number, so reinforcing two pieces of
    // one map gives two different sets of key parts.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingWorkPlaceServiceApi/ReinforceEquipage",
                                              int32_t{mapID}, equipageID));
    // equipageID is a by-value parameter, so the coroutine's frame owns it across the await, and
    // each lambda takes a further copy.
    co_return co_await ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.ReinforceEquipage(user, id, mapID, equipageID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The operation names no building, and none is merged: the piece comes first, then the
            // items, and the missions only when both succeeded.
            return ApiSaveTranformer::Transform_Equipage(reply.ResultData, mapID) &&
                   ServerOperation::MergeItems(reply, mapID) && PlayerMissions(reply);
        });
}
