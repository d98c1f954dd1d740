/*
 * Checks gzip compression by round trips and by feeding the decompressor damaged, foreign, joined
 * and oversized input. Failures come back as a result that is not Ok, with an error text, rather
 * than as an exception. The damage tests compress valid data first and then alter the bytes, so
 * the input is well formed up to the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Gzip.h"

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(GzipTest, TextRoundTripsThroughAGzipStream) {
    const std::string texts[] = {"", "{\"ID\": 1, \"Cnt\": 2}", "島の記録 ✓ — UTF-8",
                                 std::string(100000, 'x')};
    for (const std::string& text : texts) {
        const auto compressed = Gzip::CompressText(text);
        ASSERT_GE(compressed.size(), 18u);  // header + trailer
        EXPECT_EQ(compressed[0], 0x1f);
        EXPECT_EQ(compressed[1], 0x8b);
        const auto back = Gzip::DecompressText(compressed);
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(*back.text, text);
    }
}

TEST(GzipTest, BinaryBytesRoundTrip) {
    std::vector<uint8_t> bytes(5000);
    // A fixed seed gives the same bytes on each run. The top byte of the state is used because the
    // low bits of such a generator repeat after short cycles.
    uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    const auto back = Gzip::Decompress(Gzip::Compress(bytes));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(*back.bytes, bytes);
}

TEST(GzipTest, RejectsInputThatIsNotGzip) {
    const std::vector<std::vector<uint8_t>> inputs = {{}, {0x1f}, Bytes("plain text"), Bytes("{\"a\":1}")};
    for (const auto& input : inputs) {
        const auto result = Gzip::Decompress(input);
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(GzipTest, RejectsEveryTruncationOfAStream) {
    const auto compressed = Gzip::CompressText(std::string(3000, 'a') + "tail");
    // Starts at two bytes, where just the magic number is left; the empty and one-byte inputs are
    // covered by the test above.
    for (size_t length = 2; length < compressed.size(); ++length) {
        const std::vector<uint8_t> cut(compressed.begin(),
                                       compressed.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(Gzip::Decompress(cut).Ok()) << "length " << length;
    }
}

TEST(GzipTest, RejectsCorruptedChecksumAndTrailingGarbage) {
    auto compressed = Gzip::CompressText("some text to protect");
    auto corrupted = compressed;
    // A gzip stream ends with four CRC bytes and four length bytes, so the sixth byte from the end
    // is the third byte of the CRC.
    corrupted[corrupted.size() - 6] ^= 0xff;  // inside the CRC-32
    EXPECT_FALSE(Gzip::Decompress(corrupted).Ok());

    auto trailing = compressed;
    trailing.push_back('!');
    EXPECT_FALSE(Gzip::Decompress(trailing).Ok());
}

// Gzip allows several members in a row, and their contents are joined. Extra bytes that do not
// begin a new member are refused, as the test above shows.
TEST(GzipTest, ReadsConcatenatedMembers) {
    auto first = Gzip::CompressText("one,");
    const auto second = Gzip::CompressText("two");
    first.insert(first.end(), second.begin(), second.end());
    const auto back = Gzip::DecompressText(first);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(*back.text, "one,two");
}

TEST(GzipTest, SizeCapStopsABomb) {
    // Eight MiB of zeros shrink to under 20,000 bytes, so the compressed size says little about
    // the output. The cap therefore applies to the decompressed bytes.
    const auto bomb = Gzip::Compress(std::vector<uint8_t>(8 * 1024 * 1024, 0));
    ASSERT_LT(bomb.size(), 20000u);
    const auto capped = Gzip::Decompress(bomb, 1024 * 1024);
    EXPECT_FALSE(capped.Ok());
    EXPECT_NE(capped.error.find("limit"), std::string::npos);

    // The cap is inclusive: 1000 bytes pass a limit of 1000, and 1001 do not.
    const auto exact = Gzip::Decompress(Gzip::Compress(std::vector<uint8_t>(1000, 7)), 1000);
    ASSERT_TRUE(exact.Ok());
    EXPECT_EQ(exact.bytes->size(), 1000u);
    EXPECT_FALSE(Gzip::Decompress(Gzip::Compress(std::vector<uint8_t>(1001, 7)), 1000).Ok());
}

}  // namespace
}  // namespace engine
