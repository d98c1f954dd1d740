#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// PNG written so that it inflates fast, and read without a general decoder. Encode writes 8-bit RGBA,
// not interlaced, every row unfiltered, deflated at a low level: decoding is one inflate of all the
// rows, then a copy into the picture. Decode reads 8-bit RGB and RGBA pictures, not interlaced, with any row
// filter and no colour-space chunks; anything else (or anything broken) is left to the general
// decoder, which gives the same pixels. Both are thread-safe and log nothing.
class PngCodec {
public:
    // zlib's level: 1 deflates about as small as the default on flat art and inflates faster.
    static constexpr int FastLevel = 1;

    static std::vector<uint8_t> Encode(const Image& image, int level = FastLevel);
    // Empty when the bytes are not a picture this reader takes.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
