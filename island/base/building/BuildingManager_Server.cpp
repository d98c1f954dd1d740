/*
 * Sends building upgrades to the building service and merges the records of the replies into the
 * local save. The operations share one shape: make a request token, pass ServerOperation::Run one
 * function that sends and one that merges, then await the result. The merge functions return false
 * when a part of the reply cannot be merged. The collects also keep the finish data of the reply,
 * which the reward popup needs after the merge.
 */
#include "island/base/building/BuildingManager_Server.h"

#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/services/IslandBaseServices.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/work/WorkReplies.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::BuildingServiceClient;

// Merges what a collect changes: the building first, then the worker's side and the upgrade
// mission through MergeCollect. The && stops at the first failure, so a building that cannot be
// merged leaves the second step undone; there is no rollback of a first step that succeeded.
bool MergeUpgradeCollect(const wire::ResponseResult& reply, int mapID, int buildingID, int worker) {
    return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
           WorkReplies::MergeCollect(reply, mapID, worker,
                                     IslandRecords::BuildingUpgradeMissionID(mapID, buildingID));
}

}  // namespace

BuildingManager_Server::BuildingManager_Server(std::shared_ptr<BuildingManager_Getter_Server> getter,
                                               const std::string& serverUrl, int port)
    : BuildingManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes a ready client, so a caller can supply its own; the constructor with URL and port builds
// one and delegates here.
BuildingManager_Server::BuildingManager_Server(std::shared_ptr<BuildingManager_Getter_Server> getter,
                                               std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> BuildingManager_Server::DoBuildingUpgrade(int mapID, int buildingID, int CharID,
                                                                        int selectPropsID, bool isRepeatApi) {
    // The key is made of the operation's name and its arguments, so it tells this request from one
    // for another building, worker or prop. The key must list the same values as the call below;
    // an argument added to one belongs in the other.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingServiceApi/DoBuildingUpgrade", int32_t{mapID},
                                              int32_t{buildingID}, int32_t{CharID}, int32_t{selectPropsID}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoBuildingUpgrade(user, id, mapID, buildingID, CharID, selectPropsID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The parts are merged in this order and the chain ends at the first that fails:
            // building, work, character, mission, then the island's items, which the start of an
            // upgrade spends.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID) &&
                   ApiSaveTranformer::Transform_Work(reply.ResultData, CharID) &&
                   ApiSaveTranformer::Transform_Character(reply.ResultData, CharID) &&
                   ApiSaveTranformer::Transform_Mission(
                       reply.ResultData, mapID, IslandRecords::BuildingUpgradeMissionID(mapID, buildingID)) &&
                   ServerOperation::MergeItems(reply, mapID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> BuildingManager_Server::CheckUpgradeFinish(int mapID, int buildingID,
                                                                         bool isRepeatApi) {
    // The local record decides whether to ask the service at all. An upgrade still running, one
    // already marked finished and a building without a record return success without a request.
    if (!BuildingUpgradeRules::IsUpgradeDue(mapID, buildingID))
        co_return ServerAPIResult::Success();
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingServiceApi/CheckUpgradeFinish", int32_t{mapID},
                                              int32_t{buildingID}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.CheckUpgradeFinish(user, id, mapID, buildingID, request);
        },
        [=](const wire::ResponseResult& reply) {
            // Finishing the wait changes the building's state and pays nothing, so the building is
            // the one record merged.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, mapID, buildingID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> BuildingManager_Server::FinishUpgrade(int mapID, int buildingID,
                                                                    RewardCallBack rewardCallBack,
                                                                    bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IBuildingServiceApi/FinishUpgrade", int32_t{mapID}, int32_t{buildingID}));
    // Filled by the merge function through a reference. That holds because run is awaited below,
    // while this coroutine and its locals still exist.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishUpgrade(user, id, mapID, buildingID, request);
        },
        [&finish, mapID, buildingID](const wire::ResponseResult& reply) {
            // The finish data is read first because the merge needs the worker from it. The worker
            // comes from the old building record, since a collected building no longer names one.
            finish = WorkReplies::FinishOf(reply);
            return MergeUpgradeCollect(reply, mapID, buildingID, finish.OldBuilding.CharID);
        });
    const ServerAPIResult result = co_await std::move(run);
    const BuildingSetting* setting = IslandRecords::FindBuildingSetting(mapID, buildingID);
    // Two cases end here without a popup. A failed request tells the callback false; a successful
    // one whose building has no setting tells it true, because the collect did take place.
    if (!result.IsSuccess || setting == nullptr) {
        if (rewardCallBack)
            rewardCallBack(result.IsSuccess);
        co_return result;
    }
    // The callback is told true inside the hook's function and not after the wait below, so it
    // depends on the hook calling that function. Both captures are copies and do not depend on
    // this coroutine's frame.
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowBuildingUpgrade(
        finish.OldBuilding, *setting, finish.AddExpResult, finish.Mission, [rewardCallBack, mapID] {
            IslandBaseServices::Hooks()->CheckAllDailogue(mapID);
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return result;
}

engine::Task<ServerAPIResult> BuildingManager_Server::SkipUpgrade(int CharID, int SkipSec, bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IBuildingServiceApi/SkipUpgrade", int32_t{CharID}, int32_t{SkipSec}));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.SkipUpgrade(user, id, CharID, SkipSec, request);
        },
        [CharID](const wire::ResponseResult& reply) {
            // The request names just the character, so the island and building to merge are taken
            // from the work in the reply. Without that work the merge returns false before it
            // touches the building or mission.
            const std::optional<WorkValueStateData> work = WorkReplies::WorkOf(reply, CharID);
            if (!work)
                return false;
            // The building and its mission are merged together because a push moves the end time
            // of both.
            return ApiSaveTranformer::Transform_Building(reply.ResultData, work->MapID, work->PlaceID) &&
                   ApiSaveTranformer::Transform_Mission(
                       reply.ResultData, work->MapID,
                       IslandRecords::BuildingUpgradeMissionID(work->MapID, work->PlaceID));
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> BuildingManager_Server::FinishUpgrade_Song(int CharID,
                                                                         RewardCallBack rewardCallBack,
                                                                         bool isRepeatApi) {
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IBuildingServiceApi/FinishUpgrade_Song", int32_t{CharID}));
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishUpgrade_Song(user, id, CharID, request);
        },
        [&finish](const wire::ResponseResult& reply) {
            // CharID is the one argument, so FinishOf has to run before the merge: it supplies the
            // island and building as well as the worker.
            finish = WorkReplies::FinishOf(reply);
            return MergeUpgradeCollect(reply, finish.Work.MapID, finish.Work.PlaceID,
                                       finish.OldBuilding.CharID);
        });
    const ServerAPIResult result = co_await std::move(run);
    // The setting is looked up only after a success, because a failed request may have left finish
    // unfilled and its IDs meaningless.
    const BuildingSetting* setting =
        result.IsSuccess ? IslandRecords::FindBuildingSetting(finish.Work.MapID, finish.Work.PlaceID)
                         : nullptr;
    // A null setting stands for both a failed request and a building without a setting.
    // result.IsSuccess still tells the callback which one it was.
    if (setting == nullptr) {
        if (rewardCallBack)
            rewardCallBack(result.IsSuccess);
        co_return result;
    }
    engine::Task<void> shown = IslandBaseServices::Hooks()->ShowBuildingUpgrade(
        finish.OldBuilding, *setting, finish.AddExpResult, finish.Mission, [rewardCallBack] {
            if (rewardCallBack)
                rewardCallBack(true);
        });
    co_await std::move(shown);
    co_return result;
}
