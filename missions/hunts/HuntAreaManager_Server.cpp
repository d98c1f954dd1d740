/*
 * Sends each hunt operation to the hunting-area service and merges the records of the reply into
 * the local save. Every method builds a request token from the call's name and arguments, then
 * hands ServerOperation::Run two functions: one that makes the service call and one that merges
 * the reply. The merge function's bool tells Run whether the reply could be used. The collects
 * also keep the finish result out of the reply, because the reward popup needs it after the merge.
 */
#include "missions/hunts/HuntAreaManager_Server.h"

#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkReplies.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "missions/services/MissionReplies.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::HuntAreaServiceClient;

}  // namespace

// Builds the real client from the address and hands over to the constructor below, which takes any
// ready client and becomes its owner.
HuntAreaManager_Server::HuntAreaManager_Server(std::shared_ptr<HuntAreaManager_Getter_Server> getter,
                                               const std::string& serverUrl, int port)
    : HuntAreaManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

HuntAreaManager_Server::HuntAreaManager_Server(std::shared_ptr<HuntAreaManager_Getter_Server> getter,
                                               std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> HuntAreaManager_Server::DoHuntArea(int mapID, int huntAreaID, int CharID,
                                                                 int selectPropsID, int SongId,
                                                                 bool isRepeatApi) {
    // The key holds the operation's name and every argument that is sent, so a repeat finds its
    // first token only when it asks for the same thing. An argument added to the call belongs in
    // the key as well.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IHuntAreaServiceApi/DoHuntArea", int32_t{mapID}, int32_t{huntAreaID},
                                 int32_t{CharID}, int32_t{selectPropsID}, int32_t{SongId}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoHuntArea(user, id, mapID, huntAreaID, CharID, selectPropsID, SongId, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The reply does not have to say which hunt it is about: the island, character and
            // mission id of the request tell the merge where the records go.
            return MissionReplies::MergeStart(reply, mapID, CharID,
                                              HuntAreaManagerBase::HuntMissionID(huntAreaID));
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> HuntAreaManager_Server::CheckHuntAreaFInish(int mapID, int huntAreaID,
                                                                          bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IHuntAreaServiceApi/CheckHuntAreaFInish", int32_t{mapID},
                                              int32_t{huntAreaID}));
    const MissionValueStateData* local =
        IslandRecords::FindMission(mapID, HuntAreaManagerBase::HuntMissionID(huntAreaID));
    // This local test spares the network a call that could change nothing. With an end at
    // 12:00:00, a call at 11:59:59 returns success unsent, and one at 12:00:00 goes out. A hunt
    // already in Finish is not sent again.
    if (local == nullptr || local->State != eMissionPointState::Working ||
        engine::DateTime::UtcNow() < local->EndTime)
        co_return ServerAPIResult::Success();
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.CheckHuntAreaFInish(user, id, mapID, huntAreaID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Only the mission record is merged, since the check changes the hunt's state and
            // neither the character's work nor the items.
            return ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID,
                                                        HuntAreaManagerBase::HuntMissionID(huntAreaID));
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> HuntAreaManager_Server::FinishHuntArea(int mapID, int huntAreaID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IHuntAreaServiceApi/FinishHuntArea", int32_t{mapID}, int32_t{huntAreaID}));
    // Lives in this coroutine's frame and is filled by the merge function through a reference.
    // That holds because the run is awaited to its end before the method returns.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishHuntArea(user, id, mapID, huntAreaID, request);
        },
        [&finish, mapID, huntAreaID](const wire::ResponseResult& reply) {
            // Must be read before the merge below, which takes the character from it: this call
            // names only the island and the area.
            finish = WorkReplies::FinishOf(reply);
            return MissionReplies::MergeCollect(reply, mapID, finish.Mission.CharID,
                                                HuntAreaManagerBase::HuntMissionID(huntAreaID), false);
        });
    const ServerAPIResult result = co_await std::move(run);
    // Called after a failure too, as the callback must then be told false. If no reply was merged,
    // finish is still in its default state, so the result has to be looked at first.
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}

engine::Task<ServerAPIResult> HuntAreaManager_Server::SkipHuntArea(int CharID, int SkipSec,
                                                                   bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IHuntAreaServiceApi/SkipHuntArea", int32_t{CharID}, int32_t{SkipSec}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SkipHuntArea(user, id, CharID, SkipSec, request);
        },
        [CharID](const wire::ResponseResult& reply) {
            // The caller knows only the character, so the work in the reply tells which island and
            // mission to merge.
            const std::optional<WorkValueStateData> work = WorkReplies::WorkOf(reply, CharID);
            // A reply without that work makes the function answer false before the optional is
            // read.
            return work &&
                   ApiSaveTranformer::Transform_Mission(reply.ResultData, work->MapID, work->MissionID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> HuntAreaManager_Server::FinishHuntArea_Song(int CharID, bool isEndClear,
                                                                          RewardCallBack rewardCallBack,
                                                                          bool isRepeatApi) {
    // The cleared flag is part of the key because it is sent: a cleared and an uncleared finish of
    // the same character are different requests.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IHuntAreaServiceApi/FinishHuntArea_Song", int32_t{CharID}, isEndClear));
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishHuntArea_Song(user, id, CharID, isEndClear, request);
        },
        [&finish, CharID](const wire::ResponseResult& reply) {
            // Read first, as both the island and the mission id of the merge come from the work
            // inside it. The character is the one of the request.
            finish = WorkReplies::FinishOf(reply);
            // The work names the island; the hunt record's own MapID is never set.
            return MissionReplies::MergeCollect(reply, finish.Work.MapID, CharID, finish.Work.MissionID,
                                                false);
        });
    // The popup may only follow the finished run: until then finish is empty and the save lacks
    // the rewards.
    const ServerAPIResult result = co_await std::move(run);
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}
