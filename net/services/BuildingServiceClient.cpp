/*
 * Sends the steps of a building upgrade as unary calls, from the start through checking and
 * skipping to the finish. The IDs go into the body by position and the three strings into the
 * headers. Nothing is remembered here between calls, so the caller has to supply the same IDs
 * again at each step.
 */
#include "net/services/BuildingServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> BuildingServiceClient::DoBuildingUpgrade(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, int32_t characterID,
    int32_t selectPropsID, std::string requestToken) {
    // Four integers in an array: mapID, buildingID, characterID, selectPropsID. Reordering them
    // would still compile but change what the server reads.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoBuildingUpgrade", mapID, buildingID, characterID, selectPropsID);
}

engine::Task<wire::ResponseResult> BuildingServiceClient::CheckUpgradeFinish(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    // The method string must be the server's name for the call; the compiler does not compare it
    // with the C++ method name.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "CheckUpgradeFinish", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingServiceClient::FinishUpgrade(std::string userId,
                                                                        std::string idToken, int32_t mapID,
                                                                        int32_t buildingID,
                                                                        std::string requestToken) {
    // Uses ResponseResult, one of the reply types with a reader in ReplyReaders.h; a method with a
    // new reply type needs a reader defined for it too.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishUpgrade", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingServiceClient::SkipUpgrade(std::string userId, std::string idToken,
                                                                      int32_t characterID, int32_t SkipSec,
                                                                      std::string requestToken) {
    // The body carries characterID and then SkipSec, with no building named. For characterID 7 and
    // SkipSec 60 it is an array of 7 and 60.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SkipUpgrade", characterID, SkipSec);
}

engine::Task<wire::ResponseResult> BuildingServiceClient::FinishUpgrade_Song(std::string userId,
                                                                             std::string idToken,
                                                                             int32_t characterID,
                                                                             std::string requestToken) {
    // A single argument, so characterID is the body itself, unlike FinishUpgrade, which sends an
    // array of two.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "FinishUpgrade_Song", characterID);
}

}  // namespace Service
