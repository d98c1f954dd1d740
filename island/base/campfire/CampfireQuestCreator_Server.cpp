/*
 * Sends the queued campfire events to the server in one request and brings the reply into the
 * local save. The events leave the queue only after that merge, and the island's level and
 * experience are then reported as they stood before and after.
 */
#include "island/base/campfire/CampfireQuestCreator_Server.h"

#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/BatchMerge.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/map/MapManager.h"

namespace {

using Client = Service::CampfireQuestServiceClient;

}  // namespace

CampfireQuestCreator_Server::CampfireQuestCreator_Server(
    std::shared_ptr<CampfireQuestCreator_Getter_Client> getter, const std::string& serverUrl, int port)
    : CampfireQuestCreator_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

CampfireQuestCreator_Server::CampfireQuestCreator_Server(
    std::shared_ptr<CampfireQuestCreator_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> CampfireQuestCreator_Server::DoAllEventList(int mapID, int buildingID,
                                                                          bool isRepeatApi) {
    // A copy, because the queue may grow while the request is awaited; its size later tells how
    // many events to remove.
    const std::vector<CampfireEvent> sent = CampfireQuestCreatorBase::CampfireEvents();
    if (sent.empty())
        co_return ServerAPIResult::Success();
    wire::Bytes payload = EventBatchPayload::Campfire(sent);
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("ICampfireQuestServiceApi/DoAllEventList", payload));
    // The campfire of the call comes first, then that of each event, since the batch is shared and
    // may touch several. Repeated pairs are kept.
    std::vector<std::pair<int, int>> places{{mapID, buildingID}};
    for (const CampfireEvent& event : sent)
        places.emplace_back(event.MapID, event.BuildingID);
    const MapValueStateData& island = MapManager::GetMapValueStateData(mapID);
    MapAddExpResult levels;
    levels.MapID = mapID;
    // The old values are copied out before the request, because the merge changes the island's
    // record.
    levels.OldLevel = island.Level;
    levels.OldExp = island.Exp;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [payload](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoAllEventList(user, id, payload, request);
        },
        [count = sent.size(), places, mapID](const wire::ResponseResult& reply) {
            // The sent events go only once the server's records are in: a merge that fails keeps them.
            if (!ApiSaveTranformer::Transform_Map(reply.ResultData, mapID) ||
                !BatchMerge::Merge(reply, places))
                return false;
            CampfireQuestCreatorBase::RemoveSentEvents(count);
            return true;
        });
    // On failure the function returns before any report, and events that were not merged remain
    // queued for another attempt.
    const ServerAPIResult result = co_await std::move(run);
    if (!result.IsSuccess)
        co_return result;
    // Looked up again after the await instead of reusing the earlier reference, which the merge
    // may have outdated.
    const MapValueStateData& merged = MapManager::GetMapValueStateData(mapID);
    levels.NewLevel = merged.Level;
    levels.NewExp = merged.Exp;
    MapManager::AddMapAddExpResult(levels);
    // Both notices go out after every successful batch, even when the numbers are unchanged, so
    // listeners must accept a repeated value.
    MapManager::OnMapLevelChange().Invoke(levels.NewLevel);
    MapManager::OnMapExpChange().Invoke(levels.NewExp);
    co_return result;
}
