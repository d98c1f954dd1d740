/*
 * Sends production calls to the service through ServerOperation::Run, which gets a request token,
 * a function that makes the call and a function that merges the reply. The token is asked for
 * under a key built from the method's name and its arguments. The local rules are not run here:
 * the save changes through BatchMerge, and the shared batch shrinks only after a merge that
 * worked.
 */
#include "island/base/make/BuildingMakeManager_Server.h"

#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/BatchMerge.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::BuildingMakeServiceClient;

}  // namespace

BuildingMakeManager_Server::BuildingMakeManager_Server(
    std::shared_ptr<BuildingMakeManager_Getter_Client> getter, const std::string& serverUrl, int port)
    : BuildingMakeManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes a ready client; the constructor with the address builds one and delegates to this.
BuildingMakeManager_Server::BuildingMakeManager_Server(
    std::shared_ptr<BuildingMakeManager_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingMakeManager_Server::GetAllFinishProduct(int mapID, int buildingID,
                                                                              bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingMakeServiceApi/GetAllFinishProduct", int32_t{mapID},
                                              int32_t{buildingID}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.GetAllFinishProduct(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Names the one building whose records the reply should bring up to date; the result
            // of the merge is passed on to ServerOperation.
            return BatchMerge::Merge(reply, {{mapID, buildingID}});
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> BuildingMakeManager_Server::DoAllEventList(int mapID, int buildingID,
                                                                         bool isRepeatApi) {
    // A copy, so the payload, the places and the count below all describe the same list, even if
    // more events are queued during the call.
    const std::vector<BuildingMakeEvent> sent = BuildingMakeManagerBase::BuildingMakeEvents();
    // An empty batch is a success without any request.
    if (sent.empty())
        co_return ServerAPIResult::Success();
    wire::Bytes payload = EventBatchPayload::Production(sent);
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingMakeServiceApi/DoAllEventList", payload));
    // Starts with the building asked for, then adds one pair per event, repeats included. A
    // purchase on island 1 adds {1, 0}, which still names the island.
    std::vector<std::pair<int, int>> places{{mapID, buildingID}};
    for (const BuildingMakeEvent& event : sent)
        places.emplace_back(event.MapID, event.BuildingID);
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [payload](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoAllEventList(user, id, payload, request);
        },
        [count = sent.size(), places](const wire::ResponseResult& reply) {
            // The sent events go only once the server's records are in: a merge that fails keeps them.
            if (!BatchMerge::Merge(reply, places))
                return false;
            BuildingMakeManagerBase::RemoveSentEvents(count);
            return true;
        });
    co_return co_await std::move(run);
}
