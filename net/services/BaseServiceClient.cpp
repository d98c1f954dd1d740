/*
 * Sends refreshes, item exchanges and the music-coin level-up as unary calls. Between them they
 * use the three body shapes of EncodeRequest: a bare value for one argument, an array for two, and
 * nil for none.
 */
#include "net/services/BaseServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> BaseServiceClient::DailyRefresh(std::string userId, std::string idToken,
                                                                   bool isTest, std::string requestToken) {
    // The body is the bare bool isTest; false is written out as well, not left out as a default.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DailyRefresh", isTest);
}

engine::Task<wire::ResponseResult> BaseServiceClient::PointRefresh(std::string userId, std::string idToken,
                                                                   bool isTest, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "PointRefresh", isTest);
}

engine::Task<wire::ResponseResult> BaseServiceClient::ExchangeNotEnoughItem(
    std::string userId, std::string idToken, int32_t mapID, wire::Bytes needItems, std::string requestToken) {
    // needItems is already serialised by the caller and is embedded as one binary element after
    // mapID. This method neither looks inside it nor checks it for being empty.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ExchangeNotEnoughItem", mapID, std::move(needItems));
}

engine::Task<wire::ResponseResult> BaseServiceClient::ExchangeNotEnoughItemWhiteGem(
    std::string userId, std::string idToken, int32_t mapID, wire::Bytes needItems, std::string requestToken) {
    // Sends the same body layout as ExchangeNotEnoughItem; the choice between the two lies in the
    // method name alone.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ExchangeNotEnoughItemWhiteGem", mapID, std::move(needItems));
}

engine::Task<wire::ResponseResult> BaseServiceClient::DailyMusicCoinLevelUp(std::string userId,
                                                                            std::string idToken,
                                                                            std::string requestToken) {
    // No arguments follow the method name, so the body is a MessagePack nil and not an empty
    // message. The headers are sent as usual.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DailyMusicCoinLevelUp");
}

}  // namespace Service
