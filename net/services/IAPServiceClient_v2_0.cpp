/*
 * Sends purchases as one record each instead of a separate product id and map id. Each method
 * follows the same steps: the user id and two tokens are moved into headers, the contract's method
 * name is chosen by a literal, and the record is moved in as the single argument. The last method
 * keeps this shape but carries a byte buffer in place of a record. No state is kept between calls
 * here, and no result is examined; the caller gets the task as Call returns it.
 */
#include "net/services/IAPServiceClient_v2_0.h"

#include <utility>

namespace Service {

// Takes the record by value: a caller that still needs it, for instance to send it again later,
// passes a copy, while one that is done with it can move it in.
engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuySongPack(std::string userId, std::string idToken,
                                                                      wire::IAP_TraData iAP_TraData,
                                                                      std::string requestToken) {
    // The literal selects the remote method, so renaming the C++ method must leave this string as
    // it is.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuySongPack", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyGiftPack(std::string userId, std::string idToken,
                                                                      wire::IAP_TraData iAP_TraData,
                                                                      std::string requestToken) {
    // The record's type is the same for each purchase, so only this name tells a gift pack from a
    // song pack; a wrong literal would still compile.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyGiftPack", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyGemMoney(std::string userId, std::string idToken,
                                                                      wire::IAP_TraData iAP_TraData,
                                                                      std::string requestToken) {
    // Gem purchases use the same record type too, with no amount or price passed beside it.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyGemMoney", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyTreasure(std::string userId, std::string idToken,
                                                                      wire::IAP_TraData iAP_TraData,
                                                                      std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyTreasure", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyPlayerHead(std::string userId,
                                                                        std::string idToken,
                                                                        wire::IAP_TraData iAP_TraData,
                                                                        std::string requestToken) {
    // Unlike PlayerInfoServiceClient::SetPlayerHead, which passes a bare head id, this passes a
    // purchase record.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyPlayerHead", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyCharacter(std::string userId,
                                                                       std::string idToken,
                                                                       wire::IAP_TraData iAP_TraData,
                                                                       std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyCharacter", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuySongChart(std::string userId,
                                                                       std::string idToken,
                                                                       wire::IAP_TraData iAP_TraData,
                                                                       std::string requestToken) {
    // A purchase record goes in here, whereas PlayerInfoServiceClient::BuyChartUnlock passes three
    // integers on a different contract.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuySongChart", std::move(iAP_TraData));
}

engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::BuyMap(std::string userId, std::string idToken,
                                                                 wire::IAP_TraData iAP_TraData,
                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)), "BuyMap",
        std::move(iAP_TraData));
}

// One call covers a whole list, so three unconfirmed purchases travel in a single buffer and yield
// one ResponseResult, not three.
engine::Task<wire::ResponseResult> IAPServiceClient_v2_0::CheckLocalIAPData(std::string userId,
                                                                            std::string idToken,
                                                                            wire::Bytes data,
                                                                            std::string requestToken) {
    // The bytes pass through as given: compression has to be done before this call, and an empty
    // buffer reaches Call as well.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckLocalIAPData", std::move(data));
}

}  // namespace Service
