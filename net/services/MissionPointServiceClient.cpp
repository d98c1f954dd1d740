/*
 * Turns mission-point actions into remote calls, each moving the user id and two tokens into
 * headers and passing the remaining values as arguments in declared order. Starting, checking and
 * finishing identify the point by map id and a string id, while skipping, the song finish and the
 * progress push pass a character id instead. Nothing is remembered between calls, so the caller
 * supplies the ids afresh each time.
 */
#include "net/services/MissionPointServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> MissionPointServiceClient::DoMissionPoint(
    std::string userId, std::string idToken, int32_t mapID, std::string missionPointID, int32_t characterID,
    int32_t selectPropsID, int32_t songID, std::string requestToken) {
    // Map 2, point "m7", character 5, props 0 and song 11 go out as 2, "m7", 5, 0, 11. The user id
    // is not among them, since it travels in the headers.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoMissionPoint", mapID, std::move(missionPointID), characterID, selectPropsID, songID);
}

engine::Task<wire::ResponseResult> MissionPointServiceClient::CheckMissionPointFInish(
    std::string userId, std::string idToken, int32_t mapID, std::string missionPointID,
    std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckMissionPointFInish", mapID, std::move(missionPointID));
}

engine::Task<wire::ResponseResult> MissionPointServiceClient::FinishMissionPoint(std::string userId,
                                                                                 std::string idToken,
                                                                                 int32_t mapID,
                                                                                 std::string missionPointID,
                                                                                 std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishMissionPoint", mapID, std::move(missionPointID));
}

engine::Task<wire::ResponseResult> MissionPointServiceClient::SkipMissionPoint(
    std::string userId, std::string idToken, int32_t characterID, int32_t SkipSec, std::string requestToken) {
    // SkipSec goes on unchanged, with no range check or unit conversion.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SkipMissionPoint", characterID, SkipSec);
}

engine::Task<wire::ResponseResult> MissionPointServiceClient::FinishMissionPoint_Song(
    std::string userId, std::string idToken, int32_t characterID, bool isEndClear, std::string requestToken) {
    // The flag goes out as a bool, so a false result is also reported rather than dropped here.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishMissionPoint_Song", characterID, isEndClear);
}

engine::Task<wire::ResponseResult> MissionPointServiceClient::WorkProgressPush(
    std::string userId, std::string idToken, int32_t characterID, bool isClear, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "WorkProgressPush", characterID, isClear);
}

}  // namespace Service
