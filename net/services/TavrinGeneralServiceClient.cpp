/*
 * Makes the general service's two calls, one without headers and one with the identity pair;
 * either reply may come back as no record at all.
 */
#include "net/services/TavrinGeneralServiceClient.h"

#include <utility>

namespace Service {

engine::Task<std::optional<wire::CreateUserResponse>> TavrinGeneralServiceClient::CreateUserAsync() {
    return mService.Call<std::optional<wire::CreateUserResponse>>(net::HeaderSpec::None(), "CreateUserAsync");
}

engine::Task<std::optional<wire::ApiSaveData>> TavrinGeneralServiceClient::FetchAllSaveDataAsync(
    std::string userId, std::string idToken) {
    // Copied before the call, because userId is moved into the headers there and argument
    // evaluation order is unspecified.
    std::string request = userId;
    return mService.Call<std::optional<wire::ApiSaveData>>(
        net::HeaderSpec::Identity(std::move(userId), std::move(idToken)), "FetchAllSaveDataAsync",
        std::move(request));
}

}  // namespace Service
