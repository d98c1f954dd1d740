/*
 * Declares the remote calls of one hunting contract, each returning a task that yields a
 * wire::ResponseResult, so the caller learns the outcome only by consuming that task. Two
 * constructors feed the same base under one contract name, from a server address or from an
 * existing channel. Each call takes the user id and id token first and the request token last,
 * with its own arguments between them.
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

// The client of the hunting-area service: hunts, from their start to their collection
// ("IHuntAreaServiceApi"). Made by HuntAreaManager_Server.
class HuntAreaServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IHuntAreaServiceApi";

    HuntAreaServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Explicit, so a channel pointer never turns into a client unasked; the pointer is moved on,
    // which avoids another reference count change.
    explicit HuntAreaServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // The five neighbouring integers share one type, so a swapped pair still compiles.
    engine::Task<wire::ResponseResult> DoHuntArea(std::string userId, std::string idToken, int32_t mapID,
                                                  int32_t huntAreaID, int32_t characterID,
                                                  int32_t selectPropsID, int32_t SongId,
                                                  std::string requestToken);
    engine::Task<wire::ResponseResult> CheckHuntAreaFInish(std::string userId, std::string idToken,
                                                           int32_t mapID, int32_t huntAreaID,
                                                           std::string requestToken);
    engine::Task<wire::ResponseResult> FinishHuntArea(std::string userId, std::string idToken, int32_t mapID,
                                                      int32_t huntAreaID, std::string requestToken);
    // Names the character but no map or area, unlike the three calls above.
    engine::Task<wire::ResponseResult> SkipHuntArea(std::string userId, std::string idToken,
                                                    int32_t characterID, int32_t SkipSec,
                                                    std::string requestToken);
    engine::Task<wire::ResponseResult> FinishHuntArea_Song(std::string userId, std::string idToken,
                                                           int32_t characterID, bool isEndClear,
                                                           std::string requestToken);
};

}  // namespace Service
