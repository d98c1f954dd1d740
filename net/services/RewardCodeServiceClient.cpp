/*
 * Submits one reward code: the user id and tokens go into headers and the code is the sole
 * argument. It is passed on unchanged, with no trimming or change of case, and the caller receives
 * the task.
 */
#include "net/services/RewardCodeServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> RewardCodeServiceClient::UseRewardCode(std::string userId,
                                                                          std::string idToken,
                                                                          std::string rewardCodeID,
                                                                          std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "UseRewardCode", std::move(rewardCodeID));
}

}  // namespace Service
