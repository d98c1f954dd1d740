#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/IAPProductIdServiceClient.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the first purchase contract (product id and island): the calls of the older contracts
// and the gem purchase; nothing in the game calls it ("IIAPServiceApi").
class IAPServiceClient : public IAPProductIdServiceClient {
public:
    static constexpr const char* Contract = "IIAPServiceApi";

    IAPServiceClient(const std::string& serverUrl, int port)
        : IAPProductIdServiceClient(Contract, serverUrl, port) {}
    explicit IAPServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : IAPProductIdServiceClient(Contract, std::move(channel)) {}

    engine::Task<wire::ResponseResult> BuyGemMoney(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
};

}  // namespace Service
