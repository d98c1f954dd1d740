/*
 * Sends production requests as unary calls, either for one building or as a batch the caller has
 * already serialised. Both return the stub's task directly.
 */
#include "net/services/BuildingMakeServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> BuildingMakeServiceClient::GetAllFinishProduct(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    // The body is an array of two: mapID 1 and buildingID 20 are sent as 1, then 20.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "GetAllFinishProduct", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingMakeServiceClient::DoAllEventList(std::string userId,
                                                                             std::string idToken,
                                                                             wire::Bytes buildingMakeEvents,
                                                                             std::string requestToken) {
    // The byte buffer is the whole body, written as one binary value with no array around it.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoAllEventList", std::move(buildingMakeEvents));
}

}  // namespace Service
