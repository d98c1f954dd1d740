#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the first purchase contract (product id and island); nothing in the game calls it
// ("IIAPServiceApi").
class IAPServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "IIAPServiceApi";

    IAPServiceClient(const std::string& serverUrl, int port) : ServiceClientBase(Contract, serverUrl, port) {}
    explicit IAPServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> BuySongPack(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyGiftPack(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyGemMoney(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyTreasure(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyPlayerHead(std::string userId, std::string idToken,
                                                     std::string productID, int32_t mapID,
                                                     std::string requestToken);
};

}  // namespace Service
