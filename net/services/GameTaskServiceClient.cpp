/*
 * Forwards the game-task calls to the inherited mService. Credentials become headers, the
 * remaining values follow the method name in order, and the Task from Call goes straight back to
 * the caller.
 */
#include "net/services/GameTaskServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> GameTaskServiceClient::DoGameTask(
    std::string userId, std::string idToken, int32_t mapID, std::string gameTaskID, int32_t characterID,
    int32_t selectPropsID, std::vector<int32_t> SongIds, std::string requestToken) {
    // The song list is moved in as a single argument, so an empty vector still takes its place and
    // the argument count stays at five.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoGameTask", mapID, std::move(gameTaskID), characterID, selectPropsID, std::move(SongIds));
}

engine::Task<wire::ResponseResult> GameTaskServiceClient::FinishGameTask(std::string userId,
                                                                         std::string idToken, int32_t mapID,
                                                                         std::string gameTaskID,
                                                                         std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishGameTask", mapID, std::move(gameTaskID));
}

engine::Task<wire::ResponseResult> GameTaskServiceClient::FinishGameTask_Song(
    std::string userId, std::string idToken, int32_t characterID, bool isEndClear, std::string requestToken) {
    // Keyed by character, not by gameTaskID: it sends characterID and the flag, while
    // FinishGameTask sends the map and the task.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishGameTask_Song", characterID, isEndClear);
}

}  // namespace Service
