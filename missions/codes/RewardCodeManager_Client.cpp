/*
 * Answers a redeem request with a fixed failure, reading neither the code nor the repeat flag.
 */
#include "missions/codes/RewardCodeManager_Client.h"

engine::Task<ServerAPIResult> RewardCodeManager_Client::UseRewardCode(std::string /*rewardCodeID*/,
                                                                      bool /*isRepeatApi*/) {
    co_return ServerAPIResult::Fail(InvalidRewardCode, "InvalidRewardCode");
}
