/*
 * Sends each mission-point operation to the service and merges the records of the reply into the
 * local save. The methods share one pattern: get a request token, build a ServerOperation::Run
 * task from a lambda that makes the call and a lambda that merges the reply, then await it. The
 * merge lambdas answer whether the merge worked. The two collects also carry the finish result out
 * of the merge lambda, since the popup needs it after the operation has ended. MissionPointRules
 * is not used here; the local save is read to find a record or to spare a request.
 */
#include "missions/points/MissionPointManager_Server.h"

#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkReplies.h"
#include "missions/services/MissionReplies.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::MissionPointServiceClient;

// A cleared mission leaves the island, another takes the server's record.
bool MergeCollect(const wire::ResponseResult& reply, int mapID, const WorkFinishResult& finish) {
    // TasksFinish 1 is the cleared case, matching the rules, which remove such a mission and reset
    // one that ended with -1. The character and mission ID come from the finish result, which must
    // therefore hold the mission as it was before its reset, when CharID becomes -1.
    return MissionReplies::MergeCollect(reply, mapID, finish.Mission.CharID, finish.Mission.ID,
                                        finish.Mission.TasksFinish == 1);
}

}  // namespace

// Builds a client for the address and delegates, so both constructors end in the same
// initialisation.
MissionPointManager_Server::MissionPointManager_Server(
    std::shared_ptr<MissionPointManager_Getter_Client> getter, const std::string& serverUrl, int port)
    : MissionPointManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes ownership of a ready client. Neither pointer may be null: the operations dereference the
// client and the accessor dereferences the getter.
MissionPointManager_Server::MissionPointManager_Server(
    std::shared_ptr<MissionPointManager_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> MissionPointManager_Server::DoMissionPoint(int mapID,
                                                                         std::string missionPointID,
                                                                         int CharID, int selectPropsID,
                                                                         int songID, bool isRepeatApi) {
    // The key is made of the operation's name and its arguments, so a repeat has to pass the same
    // values to be matched with its first attempt. A new argument that changes the request belongs
    // in the key as well.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IMissionPointServiceApi/DoMissionPoint", int32_t{mapID}, missionPointID,
                                 int32_t{CharID}, int32_t{selectPropsID}, int32_t{songID}));
    // Both lambdas capture by value, so they hold their own copies of the mission ID and the
    // numbers while the request is under way.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoMissionPoint(user, id, mapID, missionPointID, CharID, selectPropsID, songID, request);
        },
        [=](const wire::ResponseResult& reply) {
            return MissionReplies::MergeStart(reply, mapID, CharID, missionPointID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> MissionPointManager_Server::CheckMissionPointFInish(int mapID,
                                                                                  std::string missionPointID,
                                                                                  bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IMissionPointServiceApi/CheckMissionPointFInish",
                                              int32_t{mapID}, missionPointID));
    // The local record decides whether a request is worth sending. With 3 points, Progress 2 and
    // TasksFinish 0 the service is asked; with Progress 3, or TasksFinish 1 or -1, the call ends
    // in Success at once. A missing record or one that is not Working ends the same way.
    const MissionValueStateData* local = IslandRecords::FindMission(mapID, missionPointID);
    if (local == nullptr || local->State != eMissionPointState::Working ||
        local->Progress == static_cast<int>(local->PointDatas.size()) || local->TasksFinish != 0)
        co_return ServerAPIResult::Success();
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.CheckMissionPointFInish(user, id, mapID, missionPointID, request);
        },
        [=](const wire::ResponseResult& reply) {
            return ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, missionPointID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> MissionPointManager_Server::FinishMissionPoint(int mapID,
                                                                             std::string missionPointID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IMissionPointServiceApi/FinishMissionPoint", int32_t{mapID},
                                              missionPointID));
    // Filled by reference from the merge lambda. It lives in this coroutine's frame, which
    // outlasts the awaited operation, so the reference stays valid.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishMissionPoint(user, id, mapID, missionPointID, request);
        },
        [&finish, mapID](const wire::ResponseResult& reply) {
            // The finish result has to be read before the merge, because MergeCollect takes the
            // character, the mission ID and the cleared flag from it.
            finish = WorkReplies::FinishOf(reply);
            return MergeCollect(reply, mapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    // Runs for a failure too, with finish possibly still in its default state; result tells the
    // two cases apart.
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}

engine::Task<ServerAPIResult> MissionPointManager_Server::SkipMissionPoint(int CharID, int SkipSec,
                                                                           bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IMissionPointServiceApi/SkipMissionPoint", int32_t{CharID},
                                              int32_t{SkipSec}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SkipMissionPoint(user, id, CharID, SkipSec, request);
        },
        [CharID](const wire::ResponseResult& reply) {
            // The request names just the character, so the island and the mission to merge are
            // taken from the character's work in the reply. Without that work the merge answers
            // false and Transform_Mission is not called.
            const std::optional<WorkValueStateData> work = WorkReplies::WorkOf(reply, CharID);
            return work &&
                   ApiSaveTranformer::Transform_Mission(reply.ResultData, work->MapID, work->MissionID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> MissionPointManager_Server::FinishMissionPoint_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IMissionPointServiceApi/FinishMissionPoint_Song",
                                              int32_t{CharID}, isEndClear));
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishMissionPoint_Song(user, id, CharID, isEndClear, request);
        },
        [&finish](const wire::ResponseResult& reply) {
            finish = WorkReplies::FinishOf(reply);
            // The caller passes no island, so it comes from the work in the finish result; the
            // assignment above must stay first.
            return MergeCollect(reply, finish.Work.MapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}

engine::Task<ServerAPIResult> MissionPointManager_Server::WorkProgressPush(int CharID, bool isClear,
                                                                           bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IMissionPointServiceApi/WorkProgressPush", int32_t{CharID}, isClear));
    // The island and mission ID are copied out before the request, so the merge does not rely on a
    // pointer into the save that may have changed by the time the reply arrives. A character
    // without local work gives 0 and an empty ID, and the request is still sent, leaving the
    // decision to the service.
    const WorkValueStateData* local = IslandRecords::FindWork(CharID);
    const int mapID = local != nullptr ? local->MapID : 0;
    const std::string missionID = local != nullptr ? local->MissionID : std::string();
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.WorkProgressPush(user, id, CharID, isClear, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Unlike the skip, this merge looks for the mission that was local when the push was
            // sent, not one named by the reply.
            return ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID, missionID);
        });
    co_return co_await std::move(run);
}
