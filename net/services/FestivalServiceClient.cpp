/*
 * Forwards the festival calls to the inherited mService: one to arrange a festival, one to start
 * it and one to check its end. Each builds headers from the three credential strings, passes the
 * rest by position and returns Call's Task without waiting for it.
 */
#include "net/services/FestivalServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> FestivalServiceClient::StartFestival(std::string userId,
                                                                        std::string idToken,
                                                                        int32_t characterID, bool isEndClear,
                                                                        std::string requestToken) {
    // Sends the character and the isEndClear flag, with no map or building, so the request itself
    // does not say which festival is meant.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "StartFestival", characterID, isEndClear);
}

engine::Task<wire::ResponseResult> FestivalServiceClient::DoFestival(std::string userId, std::string idToken,
                                                                     int32_t mapID, int32_t buildingID,
                                                                     int32_t festivalID, int32_t characterID,
                                                                     int32_t propsID, int32_t SongId,
                                                                     std::string requestToken) {
    // Six integers in a row have no type to tell them apart: 1, 4, 9, 20, 3, 77 means map,
    // building, festival, character, props, song, and the order must match the declaration.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoFestival", mapID, buildingID, festivalID, characterID, propsID, SongId);
}

engine::Task<wire::ResponseResult> FestivalServiceClient::CheckFestivalEnd(std::string userId,
                                                                           std::string idToken, int32_t mapID,
                                                                           int32_t buildingID,
                                                                           std::string requestToken) {
    // The festival is looked up by map and building; festivalID is not sent again.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckFestivalEnd", mapID, buildingID);
}

}  // namespace Service
