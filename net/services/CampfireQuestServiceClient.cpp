/*
 * Sends a batch of campfire events as one "DoAllEventList" request, with the three credentials in
 * the headers.
 */
#include "net/services/CampfireQuestServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> CampfireQuestServiceClient::DoAllEventList(std::string userId,
                                                                              std::string idToken,
                                                                              wire::Bytes campfireEvents,
                                                                              std::string requestToken) {
    // The batch is already encoded as wire::Bytes and is moved in whole, so nothing here looks at
    // single events.
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DoAllEventList", std::move(campfireEvents));
}

}  // namespace Service
