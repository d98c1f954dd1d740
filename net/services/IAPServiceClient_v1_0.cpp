/*
 * Builds each of four purchase requests in place: user id, id token and request token become
 * headers, then product id and map id follow as arguments. This is the same layout that Buy in the
 * base class produces. The bodies differ only in the method name, so a change of layout has to be
 * made in each of them.
 */
#include "net/services/IAPServiceClient_v1_0.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> IAPServiceClient_v1_0::BuySongPack(std::string userId, std::string idToken,
                                                                      std::string productID, int32_t mapID,
                                                                      std::string requestToken) {
    // AllThree takes the user id, the id token and then the request token; they share one string
    // type, so a swap would compile unnoticed.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuySongPack", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient_v1_0::BuyGiftPack(std::string userId, std::string idToken,
                                                                      std::string productID, int32_t mapID,
                                                                      std::string requestToken) {
    // Product id "p1" with map id 3 goes out as "p1", 3, in that order.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyGiftPack", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient_v1_0::BuyTreasure(std::string userId, std::string idToken,
                                                                      std::string productID, int32_t mapID,
                                                                      std::string requestToken) {
    // The moves touch four different strings, once each, so the order in which the arguments are
    // evaluated does not matter.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyTreasure", std::move(productID), mapID);
}

engine::Task<wire::ResponseResult> IAPServiceClient_v1_0::BuyPlayerHead(std::string userId,
                                                                        std::string idToken,
                                                                        std::string productID, int32_t mapID,
                                                                        std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyPlayerHead", std::move(productID), mapID);
}

}  // namespace Service
