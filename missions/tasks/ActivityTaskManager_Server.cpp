/*
 * Sends each activity-task operation to the service and applies the reply to the local save. Every
 * operation first gets a token for a key made of its name and arguments, then gives
 * ServerOperation::Run one function that sends the request and one that merges the reply. The
 * collects also take a WorkFinishResult out of the reply, which the popup step reads once the run
 * has ended.
 */
#include "missions/tasks/ActivityTaskManager_Server.h"

#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkReplies.h"
#include "missions/points/AreaPointSystem.h"
#include "missions/services/MissionReplies.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::ActivityTaskServiceClient;

// The task's place: its saved record's, else the place its record would take (nothing is created).
int PlaceOf(int mapID, const std::string& activityTaskID) {
    // An existing record keeps its place. Only a task without one has a place looked up, from the
    // area in its table row; an ID with no row gives -1.
    if (const MissionValueStateData* record = IslandRecords::FindMission(mapID, activityTaskID))
        return record->AreaPID;
    const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(activityTaskID);
    return row != nullptr ? AreaPointSystem::GetEmptyAreaPointID_ActivityTask(mapID, row->Areaid) : -1;
}

}  // namespace

ActivityTaskManager_Server::ActivityTaskManager_Server(
    std::shared_ptr<ActivityTaskManager_Getter_Client> getter, const std::string& serverUrl, int port)
    : ActivityTaskManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes a ready client, so a caller can supply its own; the URL constructor delegates here.
ActivityTaskManager_Server::ActivityTaskManager_Server(
    std::shared_ptr<ActivityTaskManager_Getter_Client> getter, std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> ActivityTaskManager_Server::DoActivityTask(int mapID,
                                                                         std::string activityTaskID,
                                                                         int CharID, int selectPropsID,
                                                                         std::vector<int> SongIds,
                                                                         bool isRepeatApi) {
    const std::vector<int32_t> songs(SongIds.begin(), SongIds.end());
    // Worked out once, before the token, so that the request key and the request itself carry the
    // same place.
    const int32_t place = PlaceOf(mapID, activityTaskID);
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IActivityTaskServiceApi/DoActivityTask", int32_t{mapID}, activityTaskID,
                                 place, int32_t{CharID}, int32_t{selectPropsID}, songs));
    // Both functions capture by value, so they hold their own copies of the IDs and songs for as
    // long as the run takes.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoActivityTask(user, id, mapID, activityTaskID, place, CharID, selectPropsID, songs,
                                    request);
        },
        [=](const wire::ResponseResult& reply) {
            return MissionReplies::MergeStart(reply, mapID, CharID, activityTaskID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> ActivityTaskManager_Server::FinishActivityTask(int mapID,
                                                                             std::string activityTaskID,
                                                                             RewardCallBack rewardCallBack,
                                                                             bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IActivityTaskServiceApi/FinishActivityTask", int32_t{mapID},
                                              activityTaskID));
    // Lives in this coroutine's frame and is filled by the merge function through a reference.
    // That is valid because the run is awaited before this method goes on. If no reply is merged,
    // it keeps its default values.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishActivityTask(user, id, mapID, activityTaskID, request);
        },
        [&finish, mapID](const wire::ResponseResult& reply) {
            // Must come before the merge, which takes the extracted result as an argument.
            finish = WorkReplies::FinishOf(reply);
            return MissionReplies::MergeTaskCollect(reply, mapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    // Gets the run's result as well as finish, so failures pass through here too, and what it
    // returns is what the caller receives.
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}

engine::Task<ServerAPIResult> ActivityTaskManager_Server::FinishActivityTask_Song(
    int CharID, bool isEndClear, RewardCallBack rewardCallBack, bool isRepeatApi) {
    // A song collect is addressed by character alone, so the key holds no island or task; the
    // isEndClear flag is part of it.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IActivityTaskServiceApi/FinishActivityTask_Song",
                                              int32_t{CharID}, isEndClear));
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishActivityTask_Song(user, id, CharID, isEndClear, request);
        },
        [&finish](const wire::ResponseResult& reply) {
            finish = WorkReplies::FinishOf(reply);
            // With no mapID parameter to use, the island comes from the mission in the reply, so
            // finish has to be filled first.
            return MissionReplies::MergeTaskCollect(reply, finish.Mission.MapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}
