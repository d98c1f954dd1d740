// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PictureDecoder.h"
#include "tests/engine/render/JpegWriting.h"

namespace engine {
namespace {

struct Written {
    J_COLOR_SPACE space;
    bool progressive;
    const char* name;
};

std::vector<uint8_t> WriteJpeg(int width, int height, const Written& how) {
    return testing::WriteJpeg(width, height, how.space, how.progressive);
}

// The reference for the comparison: decodes through SDL_image and returns tightly packed bytes in
// R, G, B, A order, or nothing when loading or converting fails.
std::optional<std::vector<uint8_t>> GeneralPixels(const std::vector<uint8_t>& bytes) {
    // The last argument has SDL_image close the stream, whether or not the load succeeds.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (loaded == nullptr)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return std::nullopt;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // A surface row may be padded, so `pitch` can exceed w * 4. Copying row by row drops the
    // padding, where one big copy would shift the later rows.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST(JpegCodecTest, ColourGreyAndProgressivePicturesReadToTheGeneralDecodersPixels) {
    for (const Written& how : {Written{JCS_RGB, false, "colour"}, Written{JCS_RGB, true, "progressive"},
                               Written{JCS_GRAYSCALE, false, "grey"}}) {
        // Neither 53 nor 37 is a multiple of 8, so the last blocks on the right and at the bottom
        // are only partly picture and have to be cropped.
        const std::vector<uint8_t> jpeg = WriteJpeg(53, 37, how);
        const std::optional<Image> fast = JpegCodec::Decode(jpeg);
        const std::optional<std::vector<uint8_t>> general = GeneralPixels(jpeg);
        ASSERT_TRUE(fast.has_value()) << how.name;
        ASSERT_TRUE(general.has_value()) << how.name << ": " << IMG_GetError();
        EXPECT_EQ(fast->Width(), 53) << how.name;
        EXPECT_EQ(fast->Height(), 37) << how.name;
        // Compared byte for byte with no tolerance, so both decoders must round and upsample
        // colours alike.
        EXPECT_EQ(std::vector<uint8_t>(fast->Bytes().begin(), fast->Bytes().end()), *general) << how.name;
    }
}

TEST(JpegCodecTest, WhatIsNoJpegOrBrokenIsLeftToTheGeneralDecoder) {
    const std::vector<uint8_t> good = WriteJpeg(16, 16, {JCS_RGB, false, "colour"});
    // Twenty bytes hold the start marker (2) and the JFIF segment (18): a proper beginning with no
    // picture after it.
    std::vector<uint8_t> header(good.begin(), good.begin() + 20);
    std::vector<uint8_t> wrongStart = good;
    // A JPEG starts with FF D8, so changing the second byte spoils the start marker and leaves the
    // rest intact.
    wrongStart[1] = 0x00;
    for (const std::vector<uint8_t>* bytes : {&header, &wrongStart}) {
        EXPECT_FALSE(JpegCodec::Decode(*bytes).has_value());
        // The general decoder cannot read these bytes either, and has to say so with an error text
        // and no image.
        const PictureDecoder::Result result = PictureDecoder::Decode(*bytes);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace engine
