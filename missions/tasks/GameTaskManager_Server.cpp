/*
 * Passes game-task operations to the service and merges what comes back into the local save. Each
 * one prepares a token, runs the request through ServerOperation::Run and merges the reply in the
 * function given to that run. A start ends there, while a collect carries the finish data out of
 * the merge function and hands it to the reward popup with the run's result.
 */
#include "missions/tasks/GameTaskManager_Server.h"

#include "island/base/work/WorkReplies.h"
#include "missions/services/MissionReplies.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::GameTaskServiceClient;

}  // namespace

GameTaskManager_Server::GameTaskManager_Server(std::shared_ptr<GameTaskManager_Getter_Client> getter,
                                               const std::string& serverUrl, int port)
    : GameTaskManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes ownership of the client; the other constructor builds one from the URL and port and
// delegates here.
GameTaskManager_Server::GameTaskManager_Server(std::shared_ptr<GameTaskManager_Getter_Client> getter,
                                               std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

engine::Task<ServerAPIResult> GameTaskManager_Server::DoGameTask(int mapID, std::string gameTaskID,
                                                                 int CharID, int selectPropsID,
                                                                 std::vector<int> SongIds, bool isRepeatApi) {
    // Converted once to the wire's integer type, then used for both the request key and the
    // request.
    const std::vector<int32_t> songs(SongIds.begin(), SongIds.end());
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IGameTaskServiceApi/DoGameTask", int32_t{mapID}, gameTaskID,
                                              int32_t{CharID}, int32_t{selectPropsID}, songs));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoGameTask(user, id, mapID, gameTaskID, CharID, selectPropsID, songs, request);
        },
        [=](const wire::ResponseResult& reply) {
            // The reply is merged with the same island, character and task that were sent,
            // captured by value when the run was set up.
            return MissionReplies::MergeStart(reply, mapID, CharID, gameTaskID);
        });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> GameTaskManager_Server::FinishGameTask(int mapID, std::string gameTaskID,
                                                                     RewardCallBack rewardCallBack,
                                                                     bool isRepeatApi) {
    // The key is made of the operation's name and the arguments that the request sends, so a
    // changed argument must be changed in both places.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IGameTaskServiceApi/FinishGameTask", int32_t{mapID}, gameTaskID));
    // Declared outside the run because the merge function fills it and the popup step reads it. It
    // must outlive the run, which the co_await below ensures.
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishGameTask(user, id, mapID, gameTaskID, request);
        },
        [&finish, mapID](const wire::ResponseResult& reply) {
            finish = WorkReplies::FinishOf(reply);
            return MissionReplies::MergeTaskCollect(reply, mapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    // Called whether the run succeeded or not; after a failure before the merge, finish still has
    // its default values and result tells the outcome.
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}

engine::Task<ServerAPIResult> GameTaskManager_Server::FinishGameTask_Song(int CharID, bool isEndClear,
                                                                          RewardCallBack rewardCallBack,
                                                                          bool isRepeatApi) {
    // Neither the island nor the task is known to this call, so the character and the isEndClear
    // flag make up the key.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi,
        APIManager::RequestKeyOf("IGameTaskServiceApi/FinishGameTask_Song", int32_t{CharID}, isEndClear));
    WorkFinishResult finish;
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.FinishGameTask_Song(user, id, CharID, isEndClear, request);
        },
        [&finish](const wire::ResponseResult& reply) {
            finish = WorkReplies::FinishOf(reply);
            // The island is taken from the work record in the reply, which is why finish is
            // assigned on the line before.
            return MissionReplies::MergeTaskCollect(reply, finish.Work.MapID, finish);
        });
    const ServerAPIResult result = co_await std::move(run);
    engine::Task<ServerAPIResult> shown =
        MissionRewardPopup::ShowCollected(result, finish, std::move(rewardCallBack));
    co_return co_await std::move(shown);
}
