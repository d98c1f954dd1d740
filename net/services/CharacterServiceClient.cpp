/*
 * Forwards the two character calls, adding experience from gems and equipping an item, to the
 * inherited mService. Credentials go into the headers and game values follow the method name by
 * position; the Task from Call is returned as it is.
 */
#include "net/services/CharacterServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> CharacterServiceClient::ExpGemAddExp(std::string userId,
                                                                        std::string idToken, int32_t mapID,
                                                                        int32_t characterID, int32_t sCount,
                                                                        int32_t mCount, int32_t lCount,
                                                                        std::string requestToken) {
    // The three counts go out in the order small name first, as declared: 5, 0 and 2 are passed as
    // 5, 0, 2, with the zero kept in its place.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ExpGemAddExp", mapID, characterID, sCount, mCount, lCount);
}

engine::Task<wire::ResponseResult> CharacterServiceClient::SetupEquipage(std::string userId,
                                                                         std::string idToken, int32_t mapID,
                                                                         int32_t characterID,
                                                                         std::string equipItemID,
                                                                         std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SetupEquipage", mapID, characterID, std::move(equipItemID));
}

}  // namespace Service
