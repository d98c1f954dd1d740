/*
 * Declares the calls that start a game task, finish it and report its song. The task is named by
 * mapID plus a string gameTaskID, which a caller must keep from DoGameTask to FinishGameTask. Each
 * call returns a Task holding the response.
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

// The client of the game-task service: song challenges on an island's search points ("IGameTaskServiceApi").
// Made by GameTaskManager_Server.
class GameTaskServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IGameTaskServiceApi";

    GameTaskServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit GameTaskServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // SongIds is a vector, so one task can carry several songs; it is taken by value and the
    // caller's list is not touched.
    engine::Task<wire::ResponseResult> DoGameTask(std::string userId, std::string idToken, int32_t mapID,
                                                  std::string gameTaskID, int32_t characterID,
                                                  int32_t selectPropsID, std::vector<int32_t> SongIds,
                                                  std::string requestToken);
    engine::Task<wire::ResponseResult> FinishGameTask(std::string userId, std::string idToken, int32_t mapID,
                                                      std::string gameTaskID, std::string requestToken);
    // isEndClear travels with the request as the caller states it.
    engine::Task<wire::ResponseResult> FinishGameTask_Song(std::string userId, std::string idToken,
                                                           int32_t characterID, bool isEndClear,
                                                           std::string requestToken);
};

}  // namespace Service
