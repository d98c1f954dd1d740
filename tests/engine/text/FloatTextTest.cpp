/*
 * Checks that floats are written as short text that reads back to the same value, both as plain
 * text and as JSON. Fixed cases pin the exact spelling, a sweep over bit patterns covers the
 * range, and a last test pins what the parser refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/text/FloatText.h"
#include "engine/text/JsonText.h"

namespace engine {
namespace {

// The two texts differ for whole numbers: plain text gives 1, while JSON gives 1.0.
struct FloatCase {
    float value;
    const char* text;
    const char* json;
};

class FloatTextCaseTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextCaseTest, ShortestTextReadsBackExactly) {
    const FloatCase& c = GetParam();
    const std::string text = FloatText::Format(c.value);
    EXPECT_EQ(text, c.text);
    const auto back = FloatText::Parse(text);
    ASSERT_TRUE(back.has_value());
    // Compares the bits because == would also accept a zero of the other sign.
    EXPECT_EQ(std::memcmp(&*back, &c.value, sizeof(float)), 0) << text;
}

TEST_P(FloatTextCaseTest, JsonWritesTheShortTextAndReadsTheSameFloat) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(FloatText::FormatForJson(c.value), c.json);
    const std::string dumped = JsonText::Dump(JsonText::ToJson(c.value));
    EXPECT_EQ(dumped, c.json);
    auto read = JsonText::Read<float>(dumped);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value, c.value);
}

// 16777216 is 2 to the 24th, where floats stop representing each whole number, and 1.17549435e-38
// is the smallest normal float.
INSTANTIATE_TEST_SUITE_P(Values, FloatTextCaseTest,
                         ::testing::Values(FloatCase{0.1f, "0.1", "0.1"}, FloatCase{1.0f, "1", "1.0"},
                                           FloatCase{0.4f, "0.4", "0.4"}, FloatCase{1e-7f, "1e-07", "1e-07"},
                                           FloatCase{3.4e38f, "3.4e+38", "3.4e+38"},
                                           FloatCase{-2.5f, "-2.5", "-2.5"}, FloatCase{0.0f, "0", "0.0"},
                                           FloatCase{16777216.0f, "16777216", "16777216.0"},
                                           FloatCase{1.17549435e-38f, "1.1754944e-38", "1.1754944e-38"}));

TEST(FloatTextTest, EveryFloatOfASweepRoundTrips) {
    // Walk bit patterns across the whole range in coarse steps.
    for (uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        const auto back = FloatText::Parse(FloatText::Format(value));
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(*back, value) << FloatText::Format(value);
        ASSERT_EQ(static_cast<float>(FloatText::ToJsonNumber(value)), value);
    }
}

TEST(FloatTextTest, ParseRejectsTextThatIsNotWhollyANumber) {
    for (const char* text : {"", "1,5", "1.5f", " 1", "abc", "1e"}) {
        EXPECT_FALSE(FloatText::Parse(text).has_value()) << text;
    }
    // A leading plus sign is accepted, unlike leading space or trailing text.
    EXPECT_EQ(FloatText::Parse("+3"), 3.0f);
}

}  // namespace
}  // namespace engine
