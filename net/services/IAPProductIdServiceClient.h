#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The purchase calls of the older contracts, each naming the product id and the island: the song
// pack, the gift pack, the treasure and the avatar, under the contract the client is made for.
class IAPProductIdServiceClient : public net::ServiceClientBase {
public:
    engine::Task<wire::ResponseResult> BuySongPack(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyGiftPack(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyTreasure(std::string userId, std::string idToken,
                                                   std::string productID, int32_t mapID,
                                                   std::string requestToken);
    engine::Task<wire::ResponseResult> BuyPlayerHead(std::string userId, std::string idToken,
                                                     std::string productID, int32_t mapID,
                                                     std::string requestToken);

protected:
    using ServiceClientBase::ServiceClientBase;
    // One purchase method of the contract, with the three headers.
    engine::Task<wire::ResponseResult> Buy(const char* method, std::string userId, std::string idToken,
                                           std::string productID, int32_t mapID, std::string requestToken);
};

}  // namespace Service
