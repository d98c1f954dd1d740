#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// MPEG audio (MP3) from memory through libmpg123, gapless: the encoder delay and padding that a
// LAME/Xing header announces are cut.
class Mp3Decoder {
public:
    // An ID3v2 tag or an MPEG audio frame header at the start.
    static bool LooksLikeMp3(std::span<const uint8_t> bytes);
    static std::optional<PcmBuffer> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
