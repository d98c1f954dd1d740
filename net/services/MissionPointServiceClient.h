/*
 * Declares the mission-point calls, which fall into two groups by what they name. Three take a map
 * id with a string point id, and three take a character id with one further value. The result type
 * is the same throughout, so the caller cannot tell from the type which action a response belongs
 * to. Either constructor gives the same set of calls on the same contract.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the mission-point service: searches of mission points and their progress
// ("IMissionPointServiceApi"). Made by MissionPointManager_Server.
class MissionPointServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IMissionPointServiceApi";

    MissionPointServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit MissionPointServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // The point id is a string here, unlike the integer area id of the hunting client, so the two
    // sets of calls are not interchangeable.
    engine::Task<wire::ResponseResult> DoMissionPoint(std::string userId, std::string idToken, int32_t mapID,
                                                      std::string missionPointID, int32_t characterID,
                                                      int32_t selectPropsID, int32_t songID,
                                                      std::string requestToken);
    // Takes the same arguments as FinishMissionPoint, so mixing up the two compiles; the name
    // alone separates a check from a finish.
    engine::Task<wire::ResponseResult> CheckMissionPointFInish(std::string userId, std::string idToken,
                                                               int32_t mapID, std::string missionPointID,
                                                               std::string requestToken);
    engine::Task<wire::ResponseResult> FinishMissionPoint(std::string userId, std::string idToken,
                                                          int32_t mapID, std::string missionPointID,
                                                          std::string requestToken);
    engine::Task<wire::ResponseResult> SkipMissionPoint(std::string userId, std::string idToken,
                                                        int32_t characterID, int32_t SkipSec,
                                                        std::string requestToken);
    // Has the same parameter types as WorkProgressPush, yet each sends its own method name.
    engine::Task<wire::ResponseResult> FinishMissionPoint_Song(std::string userId, std::string idToken,
                                                               int32_t characterID, bool isEndClear,
                                                               std::string requestToken);
    engine::Task<wire::ResponseResult> WorkProgressPush(std::string userId, std::string idToken,
                                                        int32_t characterID, bool isClear,
                                                        std::string requestToken);
};

}  // namespace Service
