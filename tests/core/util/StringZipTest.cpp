/*
 * Checks that Zip writes a gzip stream which Unzip turns back into the same text, that damaged
 * input comes back as an error in the result, and that CopyTo loses nothing between streams.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/util/StringZip.h"

namespace {

TEST(StringZipTest, RoundTripsTextIncludingNonAscii) {
    for (std::string text : {std::string(), std::string("{\"a\":1}"),
                             std::string("島の住人 — ünïcødé \U0001F600"), std::string(100000, 'x')}) {
        const std::vector<uint8_t> zipped = StringZip::Zip(text);
        // A gzip stream has at least a 10-byte header and an 8-byte trailer. Stopping here also
        // keeps the two index reads below in range.
        ASSERT_GE(zipped.size(), 18u);
        EXPECT_EQ(zipped[0], 0x1f);
        EXPECT_EQ(zipped[1], 0x8b);
        const StringUnzipResult unzipped = StringZip::Unzip(zipped);
        ASSERT_TRUE(unzipped.Ok()) << unzipped.error;
        EXPECT_EQ(*unzipped.text, text);
    }
}

TEST(StringZipTest, BytesThatAreNoGzipStreamGiveAnError) {
    const std::vector<uint8_t> notGzip{'h', 'e', 'l', 'l', 'o'};
    const StringUnzipResult result = StringZip::Unzip(notGzip);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());

    std::vector<uint8_t> cut = StringZip::Zip("some text that is long enough");
    // Cuts off the length field that ends the gzip trailer.
    cut.resize(cut.size() - 4);
    EXPECT_FALSE(StringZip::Unzip(cut).Ok());
}

TEST(StringZipTest, CopyToCopiesEverythingAcrossBufferBoundaries) {
    // The last size ends on a partly filled buffer after three full ones.
    for (size_t size : {size_t{0}, size_t{1}, StringZip::CopyBufferSize, StringZip::CopyBufferSize * 3 + 7}) {
        std::string data(size, '\0');
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 31);
        std::istringstream source(data);
        std::ostringstream destination;
        StringZip::CopyTo(source, destination);
        EXPECT_EQ(destination.str(), data) << size;
    }
}

}  // namespace
