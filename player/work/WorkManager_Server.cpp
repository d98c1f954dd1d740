/*
 * Sends special-point results to the server and merges the mission record from the reply into the
 * save. Each operation prepares a request token, then gives ServerOperation the call to make and
 * the merge to apply to its reply. The two differ only in the service method and the value sent.
 */
#include "player/work/WorkManager_Server.h"

#include "net/wire/merge/ApiSaveTranformer.h"
#include "player/api/ServerOperation.h"

namespace {

using Client = Service::WorkServiceClient;

}  // namespace

WorkManager_Server::WorkManager_Server(std::shared_ptr<::WorkManager_Getter_Client> getter,
                                       const std::string& serverUrl, int port)
    : WorkManager_Server(std::move(getter), std::make_unique<Client>(serverUrl, port)) {}

// Takes ownership of a ready client; the other constructor builds one from the address and port
// and delegates here.
WorkManager_Server::WorkManager_Server(std::shared_ptr<::WorkManager_Getter_Client> getter,
                                       std::unique_ptr<Client> client)
    : mServiceClient(std::move(client)), getter_(std::move(getter)) {}

bool WorkManager_Server::MergeMission(const wire::ResponseResult& reply, int CharID) {
    const WorkValueStateData* work = getter_->FindWork(CharID);
    // With no work there is no map or mission id to merge under, so the reply is accepted as it
    // is.
    if (work == nullptr)
        return true;
    return ApiSaveTranformer::Transform_Mission(reply.ResultData, work->MapID, work->MissionID);
}

engine::Task<ServerAPIResult> WorkManager_Server::DoSPChallengeResult(int CharID, bool isClear,
                                                                      bool isRepeatApi) {
    // The key combines the operation's name with its arguments, so a repeat must carry the same
    // CharID and isClear to produce the same key.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IWorkServiceApi/DoSPChallengeResult",
                                              static_cast<int32_t>(CharID), isClear));
    // The request values are captured by copy, but the merge captures this, so the manager must
    // outlive the run. WorkManager ensures that by holding its shared pointer across the await.
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoSPChallengeResult(user, id, CharID, isClear, request);
        },
        [this, CharID](const wire::ResponseResult& reply) { return MergeMission(reply, CharID); });
    co_return co_await std::move(run);
}

engine::Task<ServerAPIResult> WorkManager_Server::DoSPEventResult(int CharID, int isResult,
                                                                  bool isRepeatApi) {
    // The chosen result is part of the key, so a different choice for the same character makes a
    // different key.
    std::string token = APIManager::RequestTokenFor(
        isRepeatApi, APIManager::RequestKeyOf("IWorkServiceApi/DoSPEventResult", static_cast<int32_t>(CharID),
                                              static_cast<int32_t>(isResult)));
    engine::Task<ServerAPIResult> run = ServerOperation::Run(
        *mServiceClient, std::move(token),
        [=](Client& c, const std::string& user, const std::string& id, const std::string& request) {
            return c.DoSPEventResult(user, id, CharID, isResult, request);
        },
        [this, CharID](const wire::ResponseResult& reply) { return MergeMission(reply, CharID); });
    co_return co_await std::move(run);
}
