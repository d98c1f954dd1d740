#include "engine/render/JpegCodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <vector>

namespace engine {
namespace {

// No picture of more than this many pixels a side is taken (the general decoder decides then).
constexpr unsigned MaxSide = 16384;
// Even a flat picture takes a few bits per block of 8 by 8; one of more pixels than this per byte read
// is not decoded here.
constexpr size_t MaxPixelsPerByte = 1024;

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

// Decodes into `pixels`, which the caller owns: nothing with a destructor lives in this frame, so the
// jump back from a libjpeg error skips none.
bool DecodeInto(std::span<const uint8_t> bytes, std::vector<uint8_t>& pixels, int& width, int& height) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    error.manager.emit_message = Quiet;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE &&
         info.jpeg_color_space != JCS_RGB) ||
        info.image_width == 0 || info.image_height == 0 || info.image_width > MaxSide ||
        info.image_height > MaxSide ||
        size_t{info.image_width} * info.image_height / MaxPixelsPerByte > bytes.size()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t pitch = size_t{info.output_width} * 4;
    pixels.resize(pitch * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + pitch * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<Image> JpegCodec::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!DecodeInto(bytes, pixels, width, height))
        return std::nullopt;
    return Image::Adopt(width, height, std::move(pixels));
}

}  // namespace engine
