#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace engine {

// RIFF/WAVE reader: integer PCM of 8, 16, 24 and 32 bits and 32/64-bit float, plain or in the
// extensible format. Broken or unsupported headers give no buffer and a reason in `error`.
class WavDecoder {
public:
    static bool LooksLikeWav(std::span<const uint8_t> bytes);
    static std::optional<PcmBuffer> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
