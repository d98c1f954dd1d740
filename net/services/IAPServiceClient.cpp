#include "net/services/IAPServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> IAPServiceClient::BuySongPack(std::string userId, std::string idToken,
                                                                 std::string productID, int32_t mapID,
                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuySongPack", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient::BuyGiftPack(std::string userId, std::string idToken,
                                                                 std::string productID, int32_t mapID,
                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyGiftPack", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient::BuyGemMoney(std::string userId, std::string idToken,
                                                                 std::string productID, int32_t mapID,
                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyGemMoney", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient::BuyTreasure(std::string userId, std::string idToken,
                                                                 std::string productID, int32_t mapID,
                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyTreasure", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient::BuyPlayerHead(std::string userId, std::string idToken,
                                                                   std::string productID, int32_t mapID,
                                                                   std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyPlayerHead", std::move(productID), mapID);
}

}  // namespace Service
