/*
 * Declares the exploration calls of one contract on top of the shared client base. Header strings
 * enclose the body arguments in the signatures: userId and idToken in front, requestToken at the
 * end. The methods take values rather than references, so that they can be moved into the
 * asynchronous call.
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

// The client of the area service: exploration of an area, from its start to its collection
// ("IAreaServiceApi"). Made by AreaManager_Server.
class AreaServiceClient : public net::ServiceClientBase {
public:
    // Forms the first part of the call path, as in "/IAreaServiceApi/DoAreaExplore".
    static constexpr const char* Contract = "IAreaServiceApi";

    AreaServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // Calls go over the channel given here, which lets several clients share one connection
    // object.
    explicit AreaServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> DoAreaExplore(std::string userId, std::string idToken, int32_t mapID,
                                                     int32_t areaID, int32_t characterID,
                                                     int32_t selectPropsID, std::string requestToken);
    engine::Task<wire::ResponseResult> CheckExploreFinish(std::string userId, std::string idToken,
                                                          int32_t mapID, int32_t areaID,
                                                          std::string requestToken);
    engine::Task<wire::ResponseResult> FinishExplore(std::string userId, std::string idToken, int32_t mapID,
                                                     int32_t areaID, std::string requestToken);
    // Takes no map or area, unlike the start, check and finish calls.
    engine::Task<wire::ResponseResult> SkipExplore(std::string userId, std::string idToken,
                                                   int32_t characterID, int32_t SkipSec,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> FinishExplore_Song(std::string userId, std::string idToken,
                                                          int32_t characterID, std::string requestToken);
};

}  // namespace Service
