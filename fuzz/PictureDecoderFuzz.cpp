// libFuzzer target for the game's own picture readers (PNG, JPEG): any bytes either read as a whole picture
// of the size its header gives or as nothing, and the header's size guess never reads past the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include <vector>

#include <zlib.h>

#include "engine/render/JpegCodec.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"

namespace {

// The bytes with every chunk's CRC made right, so that mutations reach the header and the stream.
std::vector<uint8_t> WithRightCrcs(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> fixed(bytes.begin(), bytes.end());
    size_t at = 8;
    while (at + 12 <= fixed.size()) {
        const size_t length = size_t{fixed[at]} << 24 | size_t{fixed[at + 1]} << 16 |
                              size_t{fixed[at + 2]} << 8 | size_t{fixed[at + 3]};
        if (length > fixed.size() - at - 12)
            break;
        const uLong crc = crc32(0L, fixed.data() + at + 4, static_cast<uInt>(length + 4));
        uint8_t* out = fixed.data() + at + 8 + length;
        out[0] = static_cast<uint8_t>(crc >> 24);
        out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8);
        out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
    return fixed;
}

void ReadOne(std::span<const uint8_t> bytes) {
    if (const std::optional<engine::Image> jpeg = engine::JpegCodec::Decode(bytes)) {
        if (jpeg->Empty() || jpeg->Bytes().size() != static_cast<size_t>(jpeg->Width()) * jpeg->Height() * 4)
            std::abort();
    }
    const size_t guessed = engine::PictureDecoder::PixelBytes(bytes);
    const std::optional<engine::Image> image = engine::PngCodec::Decode(bytes);
    if (!image)
        return;
    const size_t pixels = static_cast<size_t>(image->Width()) * image->Height() * 4;
    if (image->Empty() || image->Bytes().size() != pixels || guessed != pixels)
        std::abort();
    // What it read writes back and reads again to the same pixels.
    const std::optional<engine::Image> again = engine::PngCodec::Decode(engine::PngCodec::Encode(*image));
    if (!again || !std::equal(again->Bytes().begin(), again->Bytes().end(), image->Bytes().begin(),
                              image->Bytes().end()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    ReadOne(bytes);
    ReadOne(WithRightCrcs(bytes));
    return 0;
}
