/*
 * Turns the two selling calls into remote requests through the inherited mService. The three
 * caller strings become the request's headers, while the remaining parameters follow the method
 * name as positional arguments. Neither function waits for anything: it hands back the Task that
 * Call produced.
 */
#include "net/services/BuildingStorageServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> BuildingStorageServiceClient::SellItem(std::string userId,
                                                                          std::string idToken, int32_t mapID,
                                                                          int32_t itemID, int32_t sellCount,
                                                                          std::string requestToken) {
    // With mapID 2, itemID 40 and sellCount 5, Call gets "SellItem", 2, 40, 5; a zero or negative
    // count is passed on unchecked.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)), "SellItem",
        mapID, itemID, sellCount);
}

engine::Task<wire::ResponseResult> BuildingStorageServiceClient::SellEquipage(std::string userId,
                                                                              std::string idToken,
                                                                              int32_t mapID,
                                                                              std::string equipageID,
                                                                              std::string requestToken) {
    // No count is passed: equipageID is a string naming what to sell.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SellEquipage", mapID, std::move(equipageID));
}

}  // namespace Service
