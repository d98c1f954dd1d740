/*
 * Sends four kinds of purchase along one shared path: each public method adds only its own method
 * name, and Buy turns the user id and two tokens into headers and the product id and map id into
 * arguments. The contract is not chosen here but comes from the constructor of the derived client,
 * so the same four names can serve more than one contract.
 */
#include "net/services/IAPProductIdServiceClient.h"

#include <utility>

namespace Service {

// The method name is a raw pointer, so pass a string literal, as the callers here do: it stays
// valid however late the task runs. BuySongPack with "p1" and 3 sends "p1", 3 under "BuySongPack".
engine::Task<wire::ResponseResult> IAPProductIdServiceClient::Buy(const char* method, std::string userId,
                                                                  std::string idToken, std::string productID,
                                                                  int32_t mapID, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)), method,
        std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPProductIdServiceClient::BuySongPack(
    std::string userId, std::string idToken, std::string productID, int32_t mapID, std::string requestToken) {
    return Buy("BuySongPack", std::move(userId), std::move(idToken), std::move(productID), mapID,
               std::move(requestToken));
}

engine::Task<wire::ResponseResult> IAPProductIdServiceClient::BuyGiftPack(
    std::string userId, std::string idToken, std::string productID, int32_t mapID, std::string requestToken) {
    return Buy("BuyGiftPack", std::move(userId), std::move(idToken), std::move(productID), mapID,
               std::move(requestToken));
}

engine::Task<wire::ResponseResult> IAPProductIdServiceClient::BuyTreasure(
    std::string userId, std::string idToken, std::string productID, int32_t mapID, std::string requestToken) {
    return Buy("BuyTreasure", std::move(userId), std::move(idToken), std::move(productID), mapID,
               std::move(requestToken));
}

engine::Task<wire::ResponseResult> IAPProductIdServiceClient::BuyPlayerHead(
    std::string userId, std::string idToken, std::string productID, int32_t mapID, std::string requestToken) {
    return Buy("BuyPlayerHead", std::move(userId), std::move(idToken), std::move(productID), mapID,
               std::move(requestToken));
}

}  // namespace Service
