/*
 * Sends the account deletion as one unary call: userId, idToken and requestToken travel in the
 * headers, while uID alone forms the body, as a bare string with no array around it.
 */
#include "net/services/AccountServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult> AccountServiceClient::DeleteUser(std::string userId, std::string idToken,
                                                                    std::string uID,
                                                                    std::string requestToken) {
    return mService.Call<wire::ResponseResult>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "DeleteUser", std::move(uID));
}

}  // namespace Service
