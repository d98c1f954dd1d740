/*
 * Checks single hex digits, bytes written as hex text, and colours parsed from hex digits.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/text/Hex.h"

namespace engine {
namespace {

TEST(HexTest, DigitsOfBothCasesAndNothingElse) {
    // The slash and the colon are the ASCII neighbours of 0 and 9, and g follows f, so these catch
    // range checks that are off by one.
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
                 {'g', -1}, {'G', -1}, {' ', -1}, {'/', -1}, {':', -1}, {'\0', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Hex::DigitValue(c.c), c.value) << c.c;
}

TEST(HexTest, BytesAsLowerCaseDigits) {
    const std::byte bytes[] = {std::byte{0x00}, std::byte{0x9f}, std::byte{0xa0}, std::byte{0xff}};
    EXPECT_EQ(Hex::OfBytes(bytes), "009fa0ff");
    EXPECT_EQ(Hex::OfBytes(bytes, " "), "00 9f a0 ff");
    EXPECT_EQ(Hex::OfBytes({}), "");
    // Digit uses the low four bits: 0x1b gives b.
    EXPECT_EQ(Hex::Digit(0x1b), 'b');
}

TEST(HexTest, ColoursOfFourLengths) {
    // In the three and four digit forms each digit is doubled: f80 becomes ff, 88, 00, which is
    // 255, 136, 0. A fourth digit or pair is alpha. Other lengths and non-hex characters give no
    // colour.
    const struct {
        std::string_view digits;
        std::optional<Color> color;
    } cases[] = {
        {"f80", Color::FromBytes(255, 136, 0)},
        {"f808", Color::FromBytes(255, 136, 0, 136)},
        {"FF8000", Color::FromBytes(255, 128, 0)},
        {"ff800040", Color::FromBytes(255, 128, 0, 64)},
        {"", std::nullopt},
        {"ff80", Color::FromBytes(255, 255, 136, 0)},
        {"ff8", Color::FromBytes(255, 255, 136)},
        {"ff80000", std::nullopt},
        {"gg0000", std::nullopt},
        {"12345z", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex::ParseColor(c.digits), c.color) << c.digits;
}

}  // namespace
}  // namespace engine
