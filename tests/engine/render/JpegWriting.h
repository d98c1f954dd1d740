#pragma once

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine::testing {

// A photo-like gradient with noise, written by libjpeg's own compressor: RGB or greyscale (`space`),
// baseline or progressive.
inline std::vector<uint8_t> WriteJpeg(int width, int height, J_COLOR_SPACE space, bool progressive) {
    const int channels = space == JCS_GRAYSCALE ? 1 : 3;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * channels);
    uint32_t seed = 99;
    for (size_t i = 0; i < rows.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        rows[i] = static_cast<uint8_t>((i * 7 / channels) % 200 + (seed >> 28));
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = channels;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rows.data() + static_cast<size_t>(info.next_scanline) * width * channels;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// An 8 x 8 baseline picture, its frame header claiming `width` x `height`, followed by `padding` bytes
// after its end.
inline std::vector<uint8_t> JpegClaiming(uint16_t width, uint16_t height, size_t padding = 0) {
    std::vector<uint8_t> bytes = WriteJpeg(8, 8, JCS_RGB, false);
    // Marker, length, precision, then the height and the width.
    for (size_t at = 2; at + 9 < bytes.size();) {
        if (bytes[at + 1] == 0xC0) {
            bytes[at + 5] = static_cast<uint8_t>(height >> 8);
            bytes[at + 6] = static_cast<uint8_t>(height);
            bytes[at + 7] = static_cast<uint8_t>(width >> 8);
            bytes[at + 8] = static_cast<uint8_t>(width);
            break;
        }
        at += 2 + (size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    }
    bytes.insert(bytes.end(), padding, 0);
    return bytes;
}

}  // namespace engine::testing
