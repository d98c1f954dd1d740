#pragma once

#include <optional>
#include <string>

#include "core/services/ServerAPIResultOf.h"
#include "engine/tasks/Task.h"

struct SongLibRecord;  // songs/SongLibRecord.h

// The song-record slot of the game-API set (slot 20): moves the song-record document between the
// device and the game server. Implemented and registered by songs/; its one caller is SongRecordManager.
// Failures only reach the caller as the returned result.
class ISongLibRecordManager {
public:
    using PullResult = ServerAPIResultOf<std::optional<SongLibRecord>>;

    virtual ~ISongLibRecordManager() = default;

    // The server's copy of the signed-in player's document; success without a record when the server
    // holds none. isRepeatApi repeats the request with its first request token.
    virtual engine::Task<PullResult> AsnycRecord(bool isRepeatApi) = 0;
    // Stores the document's text on the server.
    virtual engine::Task<ServerAPIResult> SendNewRecord(std::string songLibRecord, bool isRepeatApi) = 0;
};
