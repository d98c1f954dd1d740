/*
 * Reports the outcome of a character's challenge or event to the server through the base's stub.
 * Headers carry the identity and the token, while the character and the outcome go as positional
 * arguments.
 */
#include "net/services/WorkServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> WorkServiceClient::DoSPChallengeResult(std::string userId,
                                                                          std::string idToken, int32_t CharID,
                                                                          bool isClear,
                                                                          std::string requestToken) {
    // CharID comes before isClear, the order in which the request holds them.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoSPChallengeResult", CharID, isClear);
}

engine::Task<wire::ResponseResult> WorkServiceClient::DoSPEventResult(std::string userId, std::string idToken,
                                                                      int32_t CharID, int32_t isResult,
                                                                      std::string requestToken) {
    // Both arguments are int32_t, so swapping them would still compile and send the outcome as the
    // character.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoSPEventResult", CharID, isResult);
}

}  // namespace Service
