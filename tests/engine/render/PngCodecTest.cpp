/*
 * Checks the PNG codec against SDL_image. ArtLike draws a repeatable picture, which goes out
 * through PngCodec or through the hand-built writer WrittenElsewhere, and the bytes then come back
 * through both PngCodec::Decode and GeneralDecode so that their pixels can be compared. The
 * hand-built writer exists because it lets a test choose the row filters, the channels and the
 * chunk cuts. Further tests bound the encoded size, feed in damaged bytes and send a JPEG through
 * PictureDecoder.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"
#include "engine/testing/TestFolder.h"

namespace engine {
namespace {

// Flat fields, a border, a diagonal, soft noise and a transparent corner: what the art looks like.
Image ArtLike(int width, int height) {
    Image image(width, height, Color32{40, 90, 160, 255});
    // A fixed seed makes two calls with the same size give the same picture, so a failure can be
    // repeated.
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The first matching branch wins, so the border covers the ends of the diagonal, and a
            // picture of 4 x 4 or less is all border. At 37 x 23 the noise fills x > 18, y > 11
            // and the transparent corner is x < 9, y > 17.
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2)
                image.Set(x, y, Color32{250, 240, 200, 255});
            else if (x == y)
                image.Set(x, y, Color32{10, 10, 10, 200});
            else if (y > height / 2 && x > width / 2) {
                // The unsigned product wraps by definition. The top byte is taken because the low
                // bits of such a generator repeat after short periods.
                seed = seed * 1103515245u + 12345u;
                const uint8_t noise = static_cast<uint8_t>(seed >> 24);
                image.Set(x, y, Color32{noise, static_cast<uint8_t>(255 - noise), 128, 255});
            } else if (x < width / 4 && y > 3 * height / 4)
                image.Set(x, y, Color32{0, 0, 0, 0});
        }
    }
    return image;
}

std::vector<uint8_t> Pixels(const Image& image) {
    return {image.Bytes().begin(), image.Bytes().end()};
}

// What SDL_image makes of the bytes, converted to RGBA as the game converts it.
std::optional<Image> GeneralDecode(const std::vector<uint8_t>& bytes) {
    // The stream reads straight from `bytes` without a copy, and the final 1 has SDL_image close
    // it, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (loaded == nullptr)
        return std::nullopt;
    // RGBA32 names the byte order r, g, b, a in memory whatever the machine's endianness, so the
    // rows can be copied as they are.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return std::nullopt;
    Image image(rgba->w, rgba->h);
    // Copied row by row because SDL may pad its rows: the two pitches can differ, and one large
    // copy would then shift the later rows.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.MutableBytes().data() + static_cast<size_t>(row) * image.Pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(image.Pitch()));
    SDL_FreeSurface(rgba);
    return image;
}

// Appends the most significant byte first, as PNG stores its integers: 640 becomes 0, 0, 2, 128.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data but not the length.
// `type` must have at least four characters. With empty data, as for IEND, the length is 0 and the
// CRC is that of the four type bytes.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, static_cast<uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
}

// Picks whichever of left, up and upper left lies nearest to a + b - c, a tie going to a first and
// then to b; another order would disagree with PNG readers. For 50, 60, 40 the estimate is 70, the
// distances are 20, 10 and 30, and the result is 60. Plain ints let the estimate leave the byte
// range.
uint8_t PaethOf(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// A PNG as other writers make it: row y filtered with filter y % 5, RGB or RGBA, the zlib stream cut
// into IDAT chunks of `chunkBytes`.
std::vector<uint8_t> WrittenElsewhere(const Image& image, bool alpha, size_t chunkBytes) {
    const size_t channels = alpha ? 4 : 3;
    const size_t rowBytes = static_cast<size_t>(image.Width()) * channels;
    std::vector<uint8_t> raw;
    // The row above the first one counts as zeros, so filters that look up need no special case.
    std::vector<uint8_t> previous(rowBytes, 0);
    for (int y = 0; y < image.Height(); ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 c = image.At(x, y);
            row.insert(row.end(), {c.r, c.g, c.b});
            if (alpha)
                row.push_back(c.a);
        }
        const uint8_t filter = static_cast<uint8_t>(y % 5);
        raw.push_back(filter);
        // Predictions come from the unfiltered bytes in `row` and `previous`, which a reader will
        // have restored by then. `left` is one whole pixel back, so red is predicted from red; the
        // first pixel has 0 there.
        for (size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= channels ? row[i - channels] : 0;
            const int up = previous[i];
            const int upLeft = i >= channels ? previous[i - channels] : 0;
            const int predicted = filter == 1   ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                  : filter == 4 ? PaethOf(left, up, upLeft)
                                                : 0;
            // The difference is kept modulo 256: 5 predicted as 10 is stored as 251, and the
            // reader's addition wraps back to 5.
            raw.push_back(static_cast<uint8_t>(row[i] - predicted));
        }
        previous = row;
    }
    // compressBound gives the worst case to allocate; compress2 then overwrites `size` with the
    // length really used, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> stream(size);
    compress2(stream.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    stream.resize(size);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(image.Width()));
    PutBigEndian(header, static_cast<uint32_t>(image.Height()));
    // Bit depth 8, colour type 6 for RGBA or 2 for RGB, then the standard compression, the
    // standard filtering and no interlacing.
    header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    // The cuts ignore the stream's structure, so a reader must join the chunks before inflating. A
    // stream of 20 bytes in chunks of 7 gives 7, 7 and 6. `chunkBytes` must be above zero for the
    // loop to advance.
    for (size_t at = 0; at < stream.size(); at += chunkBytes)
        PutChunk(png, "IDAT",
                 std::vector<uint8_t>(stream.begin() + at,
                                      stream.begin() + std::min(stream.size(), at + chunkBytes)));
    PutChunk(png, "IEND", {});
    return png;
}

struct Size {
    int width;
    int height;
};

class PngCodecTest : public ::testing::TestWithParam<Size> {};

TEST_P(PngCodecTest, WhatItWritesReadsBackToTheSamePixelsHereAndInTheGeneralDecoder) {
    const Image art = ArtLike(GetParam().width, GetParam().height);
    const std::vector<uint8_t> png = PngCodec::Encode(art);
    ASSERT_FALSE(png.empty());

    const std::optional<Image> fast = PngCodec::Decode(png);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(fast->Width(), art.Width());
    EXPECT_EQ(fast->Height(), art.Height());
    EXPECT_EQ(Pixels(*fast), Pixels(art));

    const std::optional<Image> general = GeneralDecode(png);
    ASSERT_TRUE(general.has_value()) << IMG_GetError();
    EXPECT_EQ(Pixels(*general), Pixels(art));
}

// Chunks of 7 bytes split the stream many times, while 1 << 20 exceeds even the 921,960 filtered
// bytes of the largest RGBA picture and so gives a single IDAT.
TEST_P(PngCodecTest, EveryRowFilterOfOtherWritersReadsAsTheGeneralDecoderReadsIt) {
    const Image art = ArtLike(GetParam().width, GetParam().height);
    for (const bool alpha : {true, false}) {
        for (const size_t chunk : {size_t{7}, size_t{1} << 20}) {
            const std::vector<uint8_t> png = WrittenElsewhere(art, alpha, chunk);
            const std::optional<Image> fast = PngCodec::Decode(png);
            const std::optional<Image> general = GeneralDecode(png);
            ASSERT_TRUE(fast.has_value()) << "alpha " << alpha << ", chunks of " << chunk;
            ASSERT_TRUE(general.has_value()) << IMG_GetError();
            // Compared with the other decoder and not with `art`, because the RGB form drops the
            // alpha of the diagonal and of the transparent corner.
            EXPECT_EQ(Pixels(*fast), Pixels(*general)) << "alpha " << alpha << ", chunks of " << chunk;
        }
    }
}

// A 1 x 1 picture has only row 0 and so only filter 0; the other sizes have enough rows to go
// through the five filters.
INSTANTIATE_TEST_SUITE_P(Sizes, PngCodecTest,
                         ::testing::Values(Size{1, 1}, Size{37, 23}, Size{256, 128}, Size{640, 360}));

TEST(PngCodecSizeTest, FlatArtWrittenToDecodeFastStaysAboutAsSmallAsTheDefaultWriter) {
    const Image art = ArtLike(640, 360);
    const std::vector<uint8_t> fast = PngCodec::Encode(art);
    const std::vector<uint8_t> smallest = PngCodec::Encode(art, 9);
    ASSERT_FALSE(fast.empty());
    // Two bounds at once: less than twice the level 9 size, and less than a third of the 921,600
    // raw bytes, which is 307,200.
    EXPECT_LT(fast.size(), smallest.size() * 2) << "level 1 against level 9";
    EXPECT_LT(fast.size(), art.Bytes().size() / 3) << "against the raw pixels";
}

TEST(PngCodecBrokenTest, BrokenOrUnusualBytesAreLeftToTheGeneralDecoderWhichNamesTheFault) {
    const std::vector<uint8_t> good = PngCodec::Encode(ArtLike(32, 16));
    std::vector<uint8_t> wrongCrc = good;
    wrongCrc[40] ^= 0x5A;  // inside the IDAT data
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> notPng = {1, 2, 3, 4, 5};
    // PngCodec only declines such input; PictureDecoder must also return no image, but with a
    // message to show.
    for (const std::vector<uint8_t>* bytes : {&wrongCrc, &truncated, &notPng}) {
        EXPECT_FALSE(PngCodec::Decode(*bytes).has_value());
        const PictureDecoder::Result result = PictureDecoder::Decode(*bytes);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_FALSE(result.error.empty());
    }
    // Image::Decode hands back no message, so its failure is looked for in the log. The capture
    // starts after the loop, just ahead of the one call it is meant for.
    LogCapture log;
    EXPECT_FALSE(Image::Decode(notPng).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Image decode failed"));
}

TEST(PictureDecoderTest, PicturesOfOtherWritersDecodeAsBefore) {
    const Image art = ArtLike(64, 48);
    // The surface borrows the pixels of `art`, which must therefore outlive it. The cast only
    // satisfies SDL's non-const parameter, as saving reads the pixels.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(art.Bytes().data()), art.Width(),
                                           art.Height(), 32, art.Pitch(), SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string path =
        (testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "picture-decoder-jpeg") / "picture.jpg").string();
    const int saved = IMG_SaveJPG(surface, path.c_str(), 90);
    // Freed before the result is looked at, so the skip below leaves nothing behind.
    SDL_FreeSurface(surface);
    if (saved != 0)
        GTEST_SKIP() << "SDL_image writes no JPEG here";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> jpeg;
    // `c` is an int so that EOF stays distinct from the byte 255, which begins every JPEG marker.
    for (int c; (c = std::fgetc(file)) != EOF;)
        jpeg.push_back(static_cast<uint8_t>(c));
    std::fclose(file);

    const PictureDecoder::Result result = PictureDecoder::Decode(jpeg);
    ASSERT_TRUE(result.image.has_value()) << result.error;
    const std::optional<Image> general = GeneralDecode(jpeg);
    ASSERT_TRUE(general.has_value());
    // JPEG loses detail, so the pixels are held against SDL_image's reading of the same file and
    // not against `art`.
    EXPECT_EQ(Pixels(*result.image), Pixels(*general));
}

}  // namespace
}  // namespace engine
