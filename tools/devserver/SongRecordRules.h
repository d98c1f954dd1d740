#pragma once

#include <optional>
#include <string>

#include "net/wire/WireTypes.h"

// The song-record documents the server keeps: an upload must unzip (within the document's size bound)
// and read as a whole record document under the bounds the game reads a server copy with; anything
// else is refused and the kept copy stays.
class SongRecordRules {
public:
    // Nothing when the upload is accepted; the reason otherwise.
    static std::optional<std::string> CheckUpload(const wire::NullableBytes& zipped);
};
