/*
 * Sends profile changes, a chart unlock and daily coin changes as separate remote calls. Each
 * method moves the user id and two tokens into headers and adds whatever arguments the action
 * needs, from none to three. No local player data is altered here, so a caller that shows a name,
 * head or coin count has to update it from the outcome itself.
 */
#include "net/services/PlayerInfoServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> PlayerInfoServiceClient::SetNickName(std::string userId,
                                                                        std::string idToken,
                                                                        std::string nickName,
                                                                        std::string requestToken) {
    // The name is passed on as typed, without trimming or a length check, so an empty string
    // reaches Call too.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SetNickName", std::move(nickName));
}

engine::Task<wire::ResponseResult> PlayerInfoServiceClient::SetPlayerHead(std::string userId,
                                                                          std::string idToken, int32_t headID,
                                                                          std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SetPlayerHead", headID);
}

// The three integers are passed in the order SID, Diff, CoinLv. With 120, 2 and 1 the arguments
// are 120, 2, 1; exchanging two would compile and ask for something else.
engine::Task<wire::ResponseResult> PlayerInfoServiceClient::BuyChartUnlock(std::string userId,
                                                                           std::string idToken, int32_t SID,
                                                                           int32_t Diff, int32_t CoinLv,
                                                                           std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "BuyChartUnlock", SID, Diff, CoinLv);
}

engine::Task<wire::ResponseResult> PlayerInfoServiceClient::AddDailyMusicCoin(std::string userId,
                                                                              std::string idToken,
                                                                              int32_t add,
                                                                              std::string requestToken) {
    // Sends the value of add, not a new total: the current count is neither read nor needed here,
    // and 0 or a negative number goes on unchanged.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "AddDailyMusicCoin", add);
}

engine::Task<wire::ResponseResult> PlayerInfoServiceClient::ResetDailyMusicCoin_Ads(
    std::string userId, std::string idToken, std::string requestToken) {
    // No arguments follow the method name, so the user is identified by the headers alone.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ResetDailyMusicCoin_Ads");
}

engine::Task<wire::ResponseResult> PlayerInfoServiceClient::ResetDailyMusicCoin_Money(
    std::string userId, std::string idToken, std::string requestToken) {
    // Differs from the reset above only in this name, and carries no price or amount.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ResetDailyMusicCoin_Money");
}

}  // namespace Service
