/*
 * Adds the gem purchase to the inherited ones by handing its method name to the base's Buy, which
 * builds the headers and makes the call.
 */
#include "net/services/IAPServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> IAPServiceClient::BuyGemMoney(std::string userId, std::string idToken,
                                                                 std::string productID, int32_t mapID,
                                                                 std::string requestToken) {
    return Buy("BuyGemMoney", std::move(userId), std::move(idToken), std::move(productID), mapID,
               std::move(requestToken));
}

}  // namespace Service
