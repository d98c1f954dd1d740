#pragma once

#include <optional>
#include <string>

#include "net/wire/WireTypes.h"
#include "songs/SongRecordCounters.h"

// The song-record documents the server keeps: an upload must unzip (within the document's size bound)
// and read as a whole record document under the bounds the game reads a server copy with; anything
// else is refused and the kept copy stays.
class SongRecordRules {
public:
    // Nothing when the upload is accepted; the reason otherwise.
    static std::optional<std::string> CheckUpload(const wire::NullableBytes& zipped);

    // The player missions' song counters as the kept records give them (the device's own count is
    // never taken): the highest rating, and the charts the player is shown ranked S or above, with a
    // full combo and with the full score. The user's state must be live (its profile decides which
    // charts are shown).
    using SongCounters = SongRecordCounters;
    // Zero counters without kept records, or with records that do not read.
    static SongCounters CountersOf(const wire::NullableBytes& zipped);
};
