/*
 * Forwards the table request to the stub with all three identity values as headers and no further
 * argument, and returns the reply envelope unexamined.
 */
#include "net/services/TableSyncServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult_TableData> TableSyncServiceClient::SyncActivityTaskTable(
    std::string userId, std::string idToken, std::string requestToken) {
    return mService.Call<wire::ResponseResult_TableData>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SyncActivityTaskTable");
}

}  // namespace Service
