// The picture readers' bounds on what a header claims: a small file whose header claims a huge picture
// is refused before its pixels are allocated, and the size guess of the decoding budget never wraps.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"
#include "tests/engine/render/AllocationCap.h"
#include "tests/engine/render/JpegWriting.h"
#include "tests/engine/render/PngClaiming.h"

namespace engine {
namespace {

using testing::JpegClaiming;
using testing::PngClaiming;

// Far above what a refused file may cost, far below what its claimed picture would.
constexpr size_t Cap = size_t{64} << 20;

struct Claim {
    const char* what;
    std::vector<uint8_t> bytes;
};

// Each read under the cap: refused, and no allocation anywhere near the claimed picture was asked for.
void ExpectRefusedWithoutTheAllocation(const Claim& claim,
                                       std::optional<Image> (*read)(std::span<const uint8_t>)) {
    SCOPED_TRACE(claim.what);
    std::optional<Image> image;
    {
        const testing::AllocationCap cap(Cap);
        try {
            image = read(claim.bytes);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "the claimed picture's " << cap.Largest() << " bytes were asked for";
        }
        EXPECT_LT(cap.Largest(), size_t{4} << 20) << "the largest allocation of the read";
    }
    EXPECT_FALSE(image.has_value());
}

TEST(ReaderBoundsTest, ThePicturesBeforeTheirHeadersClaimMoreAreRead) {
    EXPECT_TRUE(PngCodec::Decode(PngClaiming(1, 1)).has_value());
    EXPECT_TRUE(JpegCodec::Decode(JpegClaiming(8, 8)).has_value());
}

TEST(ReaderBoundsTest, APngClaimingMoreThanItsStreamOrItsSideBoundHoldsIsRefusedBeforeItsPixelsAreAllocated) {
    const std::vector<Claim> claims = {
        // A deflate stream yields at most 1032 bytes a byte: a few bytes cannot hold 16384 x 16384.
        {"more pixels than its stream can inflate to", PngClaiming(16384, 16384)},
        // A stream long enough for the picture, whose side the reader does not take.
        {"a side beyond the reader's", PngClaiming(20000, 20000, size_t{1600} << 10)},
    };
    for (const Claim& claim : claims)
        ExpectRefusedWithoutTheAllocation(claim, &PngCodec::Decode);
}

TEST(ReaderBoundsTest, AJpegClaimingMoreThanItsBytesOrItsSideBoundHoldsIsRefusedBeforeItsPixelsAreAllocated) {
    const std::vector<Claim> claims = {
        // Even a flat picture takes a few bits per block: a few hundred bytes cannot hold 16000 x 16000.
        {"more pixels than its bytes can hold", JpegClaiming(16000, 16000)},
        // Bytes enough for the picture, whose side the reader does not take.
        {"a side beyond the reader's", JpegClaiming(60000, 60000, size_t{60000} * 60000 / 1024 + 1)},
    };
    for (const Claim& claim : claims)
        ExpectRefusedWithoutTheAllocation(claim, &JpegCodec::Decode);
}

// What the decoding budget counts a picture as, from its header alone: its sides multiplied out, and a
// claim past what the count can hold taken as the most it can.
TEST(ReaderBoundsTest, TheSizeGuessOfAHeaderNeverWraps) {
    constexpr size_t Most = std::numeric_limits<size_t>::max();
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t guessed;
    } cases[] = {
        {"a PNG of 1 x 1", PngClaiming(1, 1), 4},
        {"a PNG of 16384 x 16384", PngClaiming(16384, 16384), size_t{16384} * 16384 * 4},
        {"a PNG of 2^31 x 2^31", PngClaiming(0x80000000u, 0x80000000u), Most},
        {"a PNG of the largest sides", PngClaiming(0xFFFFFFFFu, 0xFFFFFFFFu), Most},
        {"a PNG of 2^31 x 1", PngClaiming(0x80000000u, 1), size_t{0x80000000u} * 4},
        {"a JPEG of the largest sides", JpegClaiming(65535, 65535), size_t{65535} * 65535 * 4},
        {"no picture", std::vector<uint8_t>(32, 7), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureDecoder::PixelBytes(c.bytes), c.guessed) << c.what;
}

}  // namespace
}  // namespace engine
