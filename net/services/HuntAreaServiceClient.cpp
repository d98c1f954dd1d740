/*
 * Forwards the hunt-area calls to the inherited mService: start, check, finish, skip time and
 * report a song. Each function turns its three credential strings into headers and passes the
 * remaining integers or flag after the method name. Two kinds of key are used: map plus hunt area,
 * or the character alone. No timer or hunt state is held here, so the caller chooses when to
 * check, skip or finish.
 */
#include "net/services/HuntAreaServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> HuntAreaServiceClient::DoHuntArea(std::string userId, std::string idToken,
                                                                     int32_t mapID, int32_t huntAreaID,
                                                                     int32_t characterID,
                                                                     int32_t selectPropsID, int32_t SongId,
                                                                     std::string requestToken) {
    // The order is map, area, character, props, song: 1, 6, 20, 3, 77 would start area 6 with
    // character 20.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoHuntArea", mapID, huntAreaID, characterID, selectPropsID, SongId);
}

engine::Task<wire::ResponseResult> HuntAreaServiceClient::CheckHuntAreaFInish(
    std::string userId, std::string idToken, int32_t mapID, int32_t huntAreaID, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckHuntAreaFInish", mapID, huntAreaID);
}

engine::Task<wire::ResponseResult> HuntAreaServiceClient::FinishHuntArea(std::string userId,
                                                                         std::string idToken, int32_t mapID,
                                                                         int32_t huntAreaID,
                                                                         std::string requestToken) {
    // Sends the same pair as the check above, so both calls can be made from one stored map and
    // area ID.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishHuntArea", mapID, huntAreaID);
}

engine::Task<wire::ResponseResult> HuntAreaServiceClient::SkipHuntArea(std::string userId,
                                                                       std::string idToken,
                                                                       int32_t characterID, int32_t SkipSec,
                                                                       std::string requestToken) {
    // Only the character and a number of seconds are sent; SkipSec is forwarded without a range
    // check, zero included.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SkipHuntArea", characterID, SkipSec);
}

engine::Task<wire::ResponseResult> HuntAreaServiceClient::FinishHuntArea_Song(
    std::string userId, std::string idToken, int32_t characterID, bool isEndClear, std::string requestToken) {
    // Reports by character with the flag last, so mapID and huntAreaID from DoHuntArea are not
    // needed here.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishHuntArea_Song", characterID, isEndClear);
}

}  // namespace Service
