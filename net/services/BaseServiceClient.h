/*
 * Declares the calls of the base contract, which take their header strings first and last and
 * their body arguments in between. The constructors hand the contract name and connection to the
 * base class, and the methods defined in the source file use the stub inherited from it.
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

// The client of the base service: the daily and point refreshes, buying missing materials, the daily
// music-coin level ("IBaseServiceApi"). Made by BaseManager_Server.
class BaseServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IBaseServiceApi";

    // The address and port are passed on unchanged; no checks are made at this level.
    BaseServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit BaseServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> DailyRefresh(std::string userId, std::string idToken, bool isTest,
                                                    std::string requestToken);
    engine::Task<wire::ResponseResult> PointRefresh(std::string userId, std::string idToken, bool isTest,
                                                    std::string requestToken);
    // needItems is taken by value, so a caller that no longer needs the buffer can move it in and
    // avoid a copy.
    engine::Task<wire::ResponseResult> ExchangeNotEnoughItem(std::string userId, std::string idToken,
                                                             int32_t mapID, wire::Bytes needItems,
                                                             std::string requestToken);
    engine::Task<wire::ResponseResult> ExchangeNotEnoughItemWhiteGem(std::string userId, std::string idToken,
                                                                     int32_t mapID, wire::Bytes needItems,
                                                                     std::string requestToken);
    // The one call here with nothing but header strings; its request carries no arguments.
    engine::Task<wire::ResponseResult> DailyMusicCoinLevelUp(std::string userId, std::string idToken,
                                                             std::string requestToken);
};

}  // namespace Service
