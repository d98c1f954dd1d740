/*
 * Sends the start and the two kinds of finish of an activity task as unary calls. The methods are
 * not coroutines themselves: they return the task made by the stub's Call, which takes its
 * arguments by value, so the caller's strings and list need not outlive the call.
 */
#include "net/services/ActivityTaskServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> ActivityTaskServiceClient::DoActivityTask(
    std::string userId, std::string idToken, int32_t mapID, std::string activityTaskID, int32_t areaPID,
    int32_t characterID, int32_t selectPropsID, std::vector<int32_t> SongIds, std::string requestToken) {
    // Six body arguments are the most EncodeRequest accepts; a seventh would fail its
    // static_assert. SongIds becomes a nested array inside the outer array of six, and an empty
    // list still keeps its place.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoActivityTask", mapID, std::move(activityTaskID), areaPID, characterID, selectPropsID,
        std::move(SongIds));
}

engine::Task<wire::ResponseResult> ActivityTaskServiceClient::FinishActivityTask(std::string userId,
                                                                                 std::string idToken,
                                                                                 int32_t mapID,
                                                                                 std::string activityTaskID,
                                                                                 std::string requestToken) {
    // The body is an array of two: mapID, then activityTaskID.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishActivityTask", mapID, std::move(activityTaskID));
}

engine::Task<wire::ResponseResult> ActivityTaskServiceClient::FinishActivityTask_Song(
    std::string userId, std::string idToken, int32_t characterID, bool isEndClear, std::string requestToken) {
    // Neither a map nor a task ID is sent here; the body holds just characterID and the clear
    // flag.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishActivityTask_Song", characterID, isEndClear);
}

}  // namespace Service
