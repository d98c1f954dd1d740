/*
 * Binds the song-record contract to the shared client base and offers one call that uploads a
 * packed record and one that sends none. Both give the same reply type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "net/services/ServiceClientBase.h"
#include "net/wire/EnvelopeRecords.h"

namespace Service {

// The client of the song-record service: the server's copy of the player's song records
// ("ISongLibRecordServiceApi"). Made by SongLibRecordManager_Server.
class SongLibRecordServiceClient : public net::ServiceClientBase {
public:
    static constexpr const char* Contract = "ISongLibRecordServiceApi";

    SongLibRecordServiceClient(const std::string& serverUrl, int port)
        : ServiceClientBase(Contract, serverUrl, port) {}
    explicit SongLibRecordServiceClient(std::shared_ptr<net::IRpcChannel> channel)
        : ServiceClientBase(Contract, std::move(channel)) {}

    // A successful reply may still hold null in ResultData, so test both before unpacking the
    // bytes.
    engine::Task<wire::ResponseResult_SongLibRecord> AsnycRecord(std::string userId, std::string idToken,
                                                                 std::string requestToken);
    // The caller packs the record first: the bytes go to the stub as given, with no compression on
    // the way.
    engine::Task<wire::ResponseResult_SongLibRecord> SendNewRecord(std::string userId, std::string idToken,
                                                                   wire::Bytes songLibRecordZip,
                                                                   std::string requestToken);
};

}  // namespace Service
