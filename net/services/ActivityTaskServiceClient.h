/*
 * Declares the calls for activity tasks with a common parameter layout: userId and idToken come
 * first, requestToken comes last, and what stands between them becomes the request body in the
 * declared order. The replies share one type, so callers can handle the results alike.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the activity-task service: starts and finishes activity tasks and records their song
// challenge ("IActivityTaskServiceApi"). Made by ActivityTaskManager_Server.
class ActivityTaskServiceClient : public net::ServiceClientBase {
public:
    // A stub puts this name in the call path, as in "/IActivityTaskServiceApi/DoActivityTask", so
    // it has to match the server's spelling exactly.
    static constexpr const char* Contract = "IActivityTaskServiceApi";

    ActivityTaskServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit ActivityTaskServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // Four of the parameters are neighbouring or near int32_t values; the compiler does not notice
    // if two of them are swapped.
    engine::Task<wire::ResponseResult> DoActivityTask(std::string userId, std::string idToken, int32_t mapID,
                                                      std::string activityTaskID, int32_t areaPID,
                                                      int32_t characterID, int32_t selectPropsID,
                                                      std::vector<int32_t> SongIds, std::string requestToken);
    engine::Task<wire::ResponseResult> FinishActivityTask(std::string userId, std::string idToken,
                                                          int32_t mapID, std::string activityTaskID,
                                                          std::string requestToken);
    // Takes the character instead of the map and task ID that FinishActivityTask needs.
    engine::Task<wire::ResponseResult> FinishActivityTask_Song(std::string userId, std::string idToken,
                                                               int32_t characterID, bool isEndClear,
                                                               std::string requestToken);
};

}  // namespace Service
