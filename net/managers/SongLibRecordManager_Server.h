#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/gameapi/ISongLibRecordManager.h"
#include "net/services/SongLibRecordServiceClient.h"
#include "songs/SongLibRecord.h"

// Server mode: the document travels as the gzip of its JSON text through the song-record service
// ("ISongLibRecordServiceApi/AsnycRecord", "ISongLibRecordServiceApi/SendNewRecord") with the signed-in
// user's id, a fresh identity token and the request's own token. Without a signed-in user nothing is
// called and the operation fails. A server copy is read with the document's strict bounds (at most
// MaxUnzippedBytes once unzipped) and refused whole when any part does not fit.
class SongLibRecordManager_Server final : public ISongLibRecordManager {
public:
    static constexpr const char* AsnycRecordPath = "ISongLibRecordServiceApi/AsnycRecord";
    static constexpr const char* SendNewRecordPath = "ISongLibRecordServiceApi/SendNewRecord";
    static constexpr size_t MaxUnzippedBytes = SongLibRecordJson::MaxTextBytes;
    static constexpr const char* NotSignedIn = "no signed-in user";

    SongLibRecordManager_Server(const std::string& serverUrl, int serverPort);
    explicit SongLibRecordManager_Server(std::unique_ptr<Service::SongLibRecordServiceClient> client);

    engine::Task<PullResult> AsnycRecord(bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SendNewRecord(std::string songLibRecord, bool isRepeatApi) override;

    // The server's payload as a document: nothing (with the reason) when it does not unzip or read.
    static PullResult ReadPayload(const wire::NullableBytes& payload);

private:
    std::unique_ptr<Service::SongLibRecordServiceClient> mServiceClient;
};
