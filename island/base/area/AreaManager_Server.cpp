/*
 * Sends the exploration operations to the server and merges the records of the replies into the
 * live save. Each operation makes a request token from its name and arguments, then gives
 * ServerOperation::Run one function that sends and one that merges. A merge answers false when a
 * record it needs cannot be taken over. The collects also carry the finish out of the merge, to
 * show the popup once the operation has succeeded.
 */
#include "island/base/area/AreaManager_Server.h"

#include "core/services/RewardRefusal.h"
#include "engine/tasks/Awaitables.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/area/AreaManager.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkReplies.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::AreaServiceClient;

// Started from the popup's callback and left to run, so it holds the ids by value across the
// delay.
engine::Task<void> AfterAreaOpened(int mapID, int areaID) {
    AreaManager::OnAreaUnlock().Invoke(mapID, areaID);
    co_await engine::Delay(100);
    IslandBaseServices::Hooks()->Dialogue_MapAreaUnlock(mapID, areaID);
}

// The whole island's areas and missions (the unlock rule ran on the server), the explorer and the items.
bool MergeExploreCollect(const wire::ResponseResult& reply, int mapID, const WorkFinishResult& finish) {
    if (!ApiSaveTranformer::Transform_Area_All(reply.ResultData, mapID) ||
        !ApiSaveTranformer::Transform_Mission_All(reply.ResultData, mapID))
        return false;
    // The explorer and the area id come from the reply's OldArea, the state before the collect;
    // the saved area has just been overwritten by the merge above.
    return WorkReplies::MergeCollect(reply, mapID, finish.OldArea.CharID,
                                     IslandRecords::AreaExploreMissionID(mapID, finish.OldArea.ID));
}

}  // namespace

// Makes the client and passes it to the constructor below, which takes ownership of a ready one.
AreaManager_Server::AreaManager_Server(std::shared_ptr<AreaManager_Getter_Server> getter,
                                       const std::string& serverUrl, int port)
    : AreaManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

AreaManager_Server::AreaManager_Server(std::shared_ptr<AreaManager_Getter_Server> getter,
                                       std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> AreaManager_Server::DoAreaExplore(int mapID, int areaID, int CharID,
                                                                int selectPropsID, bool isRepeatApi) {
    // The key covers the operation and all its arguments, so a start with another character or
    // prop has another key. The int32_t braces fix the type of each value in it.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IAreaServiceApi/DoAreaExplore", int32_t{mapID},
                                              int32_t{areaID}, int32_t{CharID}, int32_t{selectPropsID}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoAreaExplore(user, id, mapID, areaID, CharID, selectPropsID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // These are the records a start changes: the area, the explorer's work, the character
            // for its stamina, the mission, and the items for the materials and the prop. The
            // chain stops at the first one that fails.
            return ApiSaveTranformer::Transform_Area(reply.ResultData, mapID, areaID) &&
                   ApiSaveTranformer::Transform_Work(reply.ResultData, CharID) &&
                   ApiSaveTranformer::Transform_Character(reply.ResultData, CharID) &&
                   ApiSaveTranformer::Transform_Mission(reply.ResultData, mapID,
                                                        IslandRecords::AreaExploreMissionID(mapID, areaID)) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> AreaManager_Server::CheckExploreFinish(int mapID, int areaID,
                                                                     bool isRepeatApi) {
    // Tested on the local save first, so no request is sent for an area that is not due; that
    // counts as success.
    if (!AreaExploreRules::IsExploreDue(mapID, areaID))
        co_return ServerAPIResult::Success();
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IAreaServiceApi/CheckExploreFinish", int32_t{mapID}, int32_t{areaID}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.CheckExploreFinish(user, id, mapID, areaID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Only the area's state changes when an exploration falls due, so nothing else is
            // merged.
            return ApiSaveTranformer::Transform_Area(reply.ResultData, mapID, areaID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> AreaManager_Server::FinishExplore(int mapID, int areaID,
                                                                RewardCallBack rewardCallBack,
                                                                bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IAreaServiceApi/FinishExplore", int32_t{mapID}, int32_t{areaID}));
    // Filled by the merge through a reference. It lives in this coroutine, which waits for the
    // run, so the reference stays valid.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishExplore(user, id, mapID, areaID, request);
        },
        [&finish, mapID](const wire::ResponseResult& reply) {
            // Has to come first, as the merge below reads the explorer and the area from it.
            finish = WorkReplies::FinishOf(reply);
            return MergeExploreCollect(reply, mapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    // The finish is not read on this path, since a failed operation may have left it empty.
    if (!result.IsSuccess)
        co_return RewardRefusal::Refuse(result, rewardCallBack);
    // Shown after the merge, so the save already holds the opened area. The follow-up waits for
    // the popup's callback.
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowAreaExplore(
        mapID, areaID, finish.AddExpResult, finish.Mission, [rewardCallBack, mapID, areaID] {
            if (rewardCallBack)
                rewardCallBack(true);
            AfterAreaOpened(mapID, areaID).Forget();
        });
    co_await std::move(shown);
    co_return result;
}

engine::Task<ServerAPIResult> AreaManager_Server::SkipExplore(int CharID, int SkipSec, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IAreaServiceApi/SkipExplore", int32_t{CharID}, int32_t{SkipSec}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SkipExplore(user, id, CharID, SkipSec, request);
        },
        [CharID](const wire::ResponseResult& reply) {
            // The caller knows only the character, so the reply's work tells which records to
            // merge: with MapID 2 and PlaceID 5 these are area 5 of island 2 and its mission,
            // whose end times both moved. Without the work there is nothing to go by and the merge
            // fails.
            const std::optional<WorkValueStateData> work = WorkReplies::WorkOf(reply, CharID);
            if (!work)
                return false;
            return ApiSaveTranformer::Transform_Area(reply.ResultData, work->MapID, work->PlaceID) &&
                   ApiSaveTranformer::Transform_Mission(
                       reply.ResultData, work->MapID,
                       IslandRecords::AreaExploreMissionID(work->MapID, work->PlaceID));
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> AreaManager_Server::FinishExplore_Song(int CharID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IAreaServiceApi/FinishExplore_Song", int32_t{CharID}));
    // Shared with the merge by reference, as in FinishExplore.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishExplore_Song(user, id, CharID, request);
        },
        [&finish](const wire::ResponseResult& reply) {
            finish = WorkReplies::FinishOf(reply);
            // The island is known only from the reply's work, so the finish must be read before
            // this call.
            return MergeExploreCollect(reply, finish.Work.MapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    if (!result.IsSuccess)
        co_return RewardRefusal::Refuse(result, rewardCallBack);
    // Takes island and area from the finish, as the request named neither. As on the device, this
    // collect raises no OnAreaUnlock.
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowAreaExplore(
        finish.Work.MapID, finish.Work.PlaceID, finish.AddExpResult, finish.Mission, [rewardCallBack] {
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return result;
}
