/*
 * Declares the calls that change a player's profile, unlock a chart or alter the daily coins. They
 * share the frame of user id and id token first and request token last, and each yields a
 * wire::ResponseResult through a task. Both constructors fix the contract name, so the caller
 * chooses only the connection.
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

// The client of the player-info service: the profile, chart unlocks and daily music coins
// ("IPlayerInfoServiceApi"). Made by PlayerInfoManager_Server.
class PlayerInfoServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IPlayerInfoServiceApi";

    PlayerInfoServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    // The channel is a shared pointer, so handing over a copy leaves the caller's own pointer
    // usable.
    explicit PlayerInfoServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> SetNickName(std::string userId, std::string idToken,
                                                   std::string nickName, std::string requestToken);
    // Takes an integer head id where SetNickName takes text, so the compiler catches a mix-up of
    // the two.
    engine::Task<wire::ResponseResult> SetPlayerHead(std::string userId, std::string idToken, int32_t headID,
                                                     std::string requestToken);
    engine::Task<wire::ResponseResult> BuyChartUnlock(std::string userId, std::string idToken, int32_t SID,
                                                      int32_t Diff, int32_t CoinLv, std::string requestToken);
    engine::Task<wire::ResponseResult> AddDailyMusicCoin(std::string userId, std::string idToken, int32_t add,
                                                         std::string requestToken);
    // Has the same signature as the money variant, so nothing but the method name tells them
    // apart.
    engine::Task<wire::ResponseResult> ResetDailyMusicCoin_Ads(std::string userId, std::string idToken,
                                                               std::string requestToken);
    engine::Task<wire::ResponseResult> ResetDailyMusicCoin_Money(std::string userId, std::string idToken,
                                                                 std::string requestToken);
};

}  // namespace Service
