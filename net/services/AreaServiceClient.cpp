/*
 * Sends the steps of an area exploration as unary calls that all yield a ResponseResult. Starting,
 * checking and finishing name the area by mapID and areaID, while skipping time and the song
 * variant name only a character. The code keeps no state between calls and enforces no order among
 * them.
 */
#include "net/services/AreaServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> AreaServiceClient::DoAreaExplore(std::string userId, std::string idToken,
                                                                    int32_t mapID, int32_t areaID,
                                                                    int32_t characterID,
                                                                    int32_t selectPropsID,
                                                                    std::string requestToken) {
    // The body is an array of four, and the server can tell the integers apart only by position.
    // The same order as in the parameter list has to be kept.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoAreaExplore", mapID, areaID, characterID, selectPropsID);
}

engine::Task<wire::ResponseResult> AreaServiceClient::CheckExploreFinish(std::string userId,
                                                                         std::string idToken, int32_t mapID,
                                                                         int32_t areaID,
                                                                         std::string requestToken) {
    // Has the same body as FinishExplore, an array of mapID and areaID; only the method name in
    // the path separates the two requests.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckExploreFinish", mapID, areaID);
}

engine::Task<wire::ResponseResult> AreaServiceClient::FinishExplore(std::string userId, std::string idToken,
                                                                    int32_t mapID, int32_t areaID,
                                                                    std::string requestToken) {
    // The three moves act on different strings, so the unspecified order in which function
    // arguments are evaluated does not matter.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishExplore", mapID, areaID);
}

engine::Task<wire::ResponseResult> AreaServiceClient::SkipExplore(std::string userId, std::string idToken,
                                                                  int32_t characterID, int32_t SkipSec,
                                                                  std::string requestToken) {
    // For characterID 3 and SkipSec 300 the body is an array of two holding 3 and 300. The value
    // is passed on without a range check, so zero and negative numbers are sent as they are.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SkipExplore", characterID, SkipSec);
}

engine::Task<wire::ResponseResult> AreaServiceClient::FinishExplore_Song(std::string userId,
                                                                         std::string idToken,
                                                                         int32_t characterID,
                                                                         std::string requestToken) {
    // A lone argument is not wrapped: characterID 3 is sent as the integer 3, not as an array
    // holding 3. Adding a second argument would change the body to an array.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishExplore_Song", characterID);
}

}  // namespace Service
