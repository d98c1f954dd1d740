/*
 * Checks Base64 in both directions against known pairs, and checks that malformed text decodes to
 * no value.
 */
#include <gtest/gtest.h>

#include "engine/text/Base64.h"

namespace engine {
namespace {

struct Base64Case {
    const char* bytes;
    const char* text;
};

class Base64CaseTest : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64CaseTest, EncodesAndDecodes) {
    const std::string raw = GetParam().bytes;
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    EXPECT_EQ(Base64::Encode(bytes), GetParam().text);
    const auto decoded = Base64::Decode(GetParam().text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytes);
}

// The lengths cover each padding case. The last entry, bytes ff fe 3f, splits into the six-bit
// values 63, 63, 56, 63, which exercises the slash.
INSTANTIATE_TEST_SUITE_P(Standard, Base64CaseTest,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{"\xff\xfe?", "//4/"}));

// Covers lengths that are not a multiple of four, a character outside the alphabet, and padding at
// the front or followed by more text.
TEST(Base64Test, RejectsBadText) {
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zg=", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
