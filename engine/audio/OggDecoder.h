#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// Ogg Vorbis from memory through libvorbisfile.
class OggDecoder {
public:
    static bool LooksLikeOgg(std::span<const uint8_t> bytes);
    static std::optional<PcmBuffer> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
