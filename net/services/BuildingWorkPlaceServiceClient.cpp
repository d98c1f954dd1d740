/*
 * Forwards the workplace calls for making, collecting, skipping and reinforcing to the inherited
 * mService. Each function builds the headers from its string credentials, then passes the method
 * name and the remaining arguments in a fixed order, and returns Call's Task directly. Nothing is
 * checked or remembered here, so the order in which a make is started, finished and collected is
 * up to the caller. FinishMake differs from the rest in the headers it builds.
 */
#include "net/services/BuildingWorkPlaceServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::MakeItem(std::string userId,
                                                                            std::string idToken,
                                                                            int32_t mapID, int32_t buildingID,
                                                                            int32_t productID,
                                                                            std::string requestToken) {
    // The integers are positional and share one type, so the compiler would not notice a swap: map
    // 3, building 12 and product 7 must go out as 3, 12, 7.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)), "MakeItem",
        mapID, buildingID, productID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::RewardMakeItem(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    // productID is not passed when collecting; the request names just the map and the building.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "RewardMakeItem", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::MakeEquipage(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, int32_t productID,
    std::string requestToken) {
    // Takes the same argument list as MakeItem, so the name string is what tells the two requests
    // apart.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "MakeEquipage", mapID, buildingID, productID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::RewardMakeEquipage(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "RewardMakeEquipage", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::FinishMake(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    (void)requestToken;
    // Identity takes the user ID and ID token alone, which is why the parameter is cast to void
    // above: the signature stays in line with the sibling calls without an unused-parameter
    // warning.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::Identity(std::move(userId), std::move(idToken)), "FinishMake", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::GemSkipMake(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    // The three skip calls share one argument list and differ by method name; no price or amount
    // is passed from here.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "GemSkipMake", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::TicketSkipMake(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "TicketSkipMake", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::AdsSkipMake(
    std::string userId, std::string idToken, int32_t mapID, int32_t buildingID, std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "AdsSkipMake", mapID, buildingID);
}

engine::Task<wire::ResponseResult> BuildingWorkPlaceServiceClient::ReinforceEquipage(
    std::string userId, std::string idToken, int32_t mapID, std::string equipageID,
    std::string requestToken) {
    // Keyed by map and equipment ID, with no building. The ID is a by-value copy, so moving it
    // into Call leaves the caller's string alone.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "ReinforceEquipage", mapID, std::move(equipageID));
}

}  // namespace Service
