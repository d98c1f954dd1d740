#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/Image.h"

namespace engine {

// JPEG read by libjpeg straight into RGBA rows of the picture: no RGB copy is held beside it. Reads
// colour and grey pictures; anything else (or anything broken) is left to the general decoder. Thread-
// safe and logs nothing.
class JpegCodec {
public:
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
