/*
 * Turns the two reward claims into unary calls on the inherited stub. Both put userId, idToken and
 * requestToken into the headers and everything else into the body, whose shape depends on how many
 * arguments remain.
 */
#include "net/services/AchievementServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> AchievementServiceClient::GetReward(std::string userId,
                                                                       std::string idToken,
                                                                       std::string achievementID,
                                                                       std::string requestToken) {
    // With a single argument EncodeRequest writes achievementID as a plain string, not as an array
    // of one.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "GetReward", std::move(achievementID));
}

engine::Task<wire::ResponseResult> AchievementServiceClient::GetReward_Singer(std::string userId,
                                                                              std::string idToken,
                                                                              std::string achievementID,
                                                                              int32_t progress,
                                                                              std::string requestToken) {
    // Two arguments make an array, with achievementID first and progress second; the order is part
    // of the message, since elements carry no names.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "GetReward_Singer", std::move(achievementID), progress);
}

}  // namespace Service
