/*
 * Turns the two song-record calls into RPCs on the stub held by the base. Identity and request
 * token travel as headers, and the reply is handed on without a look at IsSuccess.
 */
#include "net/services/SongLibRecordServiceClient.h"

#include <utility>

namespace Service {

engine::Task<wire::ResponseResult_SongLibRecord> SongLibRecordServiceClient::AsnycRecord(
    std::string userId, std::string idToken, std::string requestToken) {
    // The string names the server's method, so it keeps this spelling even if the C++ method is
    // renamed.
    return mService.Call<wire::ResponseResult_SongLibRecord>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "AsnycRecord");
}

engine::Task<wire::ResponseResult_SongLibRecord> SongLibRecordServiceClient::SendNewRecord(
    std::string userId, std::string idToken, wire::Bytes songLibRecordZip, std::string requestToken) {
    return mService.Call<wire::ResponseResult_SongLibRecord>(
        net::HeaderSpec::AllThree(std::move(userId), std::move(idToken), std::move(requestToken)),
        "SendNewRecord", std::move(songLibRecordZip));
}

}  // namespace Service
