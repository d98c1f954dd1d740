/*
 * Sends the festival operations to the service and brings the local save in line with the replies.
 * Each operation gets a request token, then hands ServerOperation::Run a lambda that makes the
 * call and another that merges the reply; a merge reports failure by returning false.
 * StartFestival also keeps the finished work and mission outside the merge, because the popup
 * needs them after they have left the save. The local FestivalRules supply lookups and the end
 * test here, while starting and charging are left to the service.
 */
#include "missions/festivals/FestivalManager_Server.h"

#include "core/services/RewardRefusal.h"
#include "data/save/SaveDataSystem.h"
#include "island/base/work/WorkReplies.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/services/MissionReplies.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/services/PlayerServices.h"

namespace {

using Client = Service::FestivalServiceClient;

// The meeting place, the character, the items, the festival record and the player missions; the work
// and the mission go.
bool MergeStart(const wire::ResponseResult& reply, int CharID, const WorkFinishResult& finish) {
    // The island comes from the finished work in the reply, since the request names just the
    // character.
    const int mapID = finish.Work.MapID;
    // An island with no local meeting place skips the building merge, and the other records are
    // still merged.
    if (const BuildingValueStateData* place = FestivalRules::MeetingPlace(mapID)) {
        if (!ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, place->ID))
            return false;
    }
    // The chain stops at the first record that fails, and the countdown, the work and the mission
    // then stay as they were.
    if (!ApiSaveTranformer::Transform_Character(reply.ResultData, CharID) ||
        !ServerOperation::MergeItems(reply, mapID) ||
        !ApiSaveTranformer::Transform_Festival(reply.ResultData, mapID))
        return false;
    ApiSaveTranformer::Transform_PlayerMissionProgress(reply.ResultData);
    ApiSaveTranformer::Transform_PlayerMissionReward(reply.ResultData);
    SaveDataSystem& save = SaveDataSystem::Instance();
    // Must follow the festival merge, as the countdown is set up from the record that merge has
    // just written.
    PlayerServices::Missions()->FestivalCountdown(mapID).Init(save.Get_FestivalValueStateData(mapID));
    // Removed last, so a merge that fails above leaves the character's work and its mission in
    // place.
    save.Remove_WorkValueStateData(CharID);
    save.Remove_MissionValueStateData(mapID, finish.Mission.ID);
    return true;
}

}  // namespace

// Creates the client from the address and passes it to the constructor below, which also accepts a
// ready-made client.
FestivalManager_Server::FestivalManager_Server(std::shared_ptr<FestivalManager_Getter_Client> getter,
                                               const std::string& serverUrl, int port)
    : FestivalManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

FestivalManager_Server::FestivalManager_Server(std::shared_ptr<FestivalManager_Getter_Client> getter,
                                               std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> FestivalManager_Server::StartFestival(int CharID, bool isEndClear,
                                                                    RewardCallBack rewardCallBack,
                                                                    bool isRepeatApi) {
    // The key covers the character and the clear flag, so starting with and without a cleared
    // challenge are separate requests.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IFestivalServiceApi/StartFestival", int32_t{CharID}, isEndClear));
    // Declared outside the reply handler, which writes it by reference, so that it is still there
    // for the popup after the run.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.StartFestival(user, id, CharID, isEndClear, request);
        },
        [&finish, CharID](const wire::ResponseResult& reply) {
            // Read from the reply before merging: MergeStart takes the island and the mission ID
            // from it to know what to update and remove.
            finish = WorkReplies::FinishOf(reply);
            return MergeStart(reply, CharID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    // On failure finish may hold nothing useful, so the popup is skipped and the callback learns
    // of the refusal.
    if (!result.IsSuccess)
        co_return RewardRefusal::Refuse(result, rewardCallBack);
    // Created after the run has been awaited, so the reward popup does not overlap the request.
    engine::Task<void> shown =
        MissionRewardPopup::ShowFestival(finish.Work.PlaceID, finish.Mission, finish.AddExpResult,
                                         MissionRewardPopup::Closing(rewardCallBack));
    co_await std::move(shown);
    co_return result;
}

engine::Task<ServerAPIResult> FestivalManager_Server::DoFestival(int mapID, int buildingID, int festivalID,
                                                                 int CharID, int propsID, int SongId,
                                                                 bool isRepeatApi) {
    // Every argument that defines the request enters the key, so a change of song or prop counts
    // as a different request.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IFestivalServiceApi/DoFestival", int32_t{mapID}, int32_t{buildingID},
                                 int32_t{festivalID}, int32_t{CharID}, int32_t{propsID}, int32_t{SongId}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoFestival(user, id, mapID, buildingID, festivalID, CharID, propsID, SongId, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The building is merged first; if that fails, the work and mission of the reply are
            // not merged. The mission ID is built locally from the festival, so it has to follow
            // the same naming as the service's records.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   MissionReplies::MergeStart(reply, mapID, CharID,
                                              FestivalRules::FestivalMissionID(festivalID));
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> FestivalManager_Server::CheckFestivalEnd(int mapID, int buildingID,
                                                                       bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IFestivalServiceApi/CheckFestivalEnd", int32_t{mapID},
                                              int32_t{buildingID}));
    // Judged by the local save and clock. A festival with time left, or a place that holds none,
    // is answered with success and no request.
    if (!FestivalRules::IsFestivalOver(mapID, buildingID))
        co_return ServerAPIResult::Success();
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.CheckFestivalEnd(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Both records change together when a festival ends: the place's state and the
            // island's festival. The second is merged only if the first succeeded.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ApiSaveTranformer::Transform_Festival(reply.ResultData, mapID);
        });
    co_return co_await std::move(run);
}
