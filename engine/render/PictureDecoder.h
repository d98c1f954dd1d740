#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Picture bytes to RGBA pixels from any thread, without a log line: the PNG the game writes itself
// through PngCodec, anything else (other PNG, JPEG) through SDL_image.
class PictureDecoder {
public:
    struct Result {
        std::optional<Image> image;
        // Why there is no image.
        std::string error;
    };

    static Result Decode(std::span<const uint8_t> bytes);
    // The RGBA bytes a PNG or JPEG decodes to, read from its header; 0 when the header does not say, the
    // largest size_t when its sides multiply out past it.
    static size_t PixelBytes(std::span<const uint8_t> bytes);
};

}  // namespace engine
