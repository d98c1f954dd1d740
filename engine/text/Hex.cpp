/*
 * Turns three, four, six or eight hex digits into a colour, one or two digits per channel, and
 * gives nothing when DigitValue refuses one.
 */
#include "engine/text/Hex.h"

#include <array>
#include <cstdint>

namespace engine {

std::optional<Color> Hex::ParseColor(std::string_view digits) {
    const size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    // Alpha starts at 255 and stays there when only three channels are given.
    std::array<int, 4> channels{0, 0, 0, 255};
    const bool shortForm = size <= 4;
    const size_t count = shortForm ? size : size / 2;
    for (size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int value = DigitValue(digits[i]);
            if (value < 0)
                return std::nullopt;
            // Times 17 doubles the digit: "f" is 15 * 17 = 255, the same as "ff".
            channels[i] = value * 17;
        } else {
            const int high = DigitValue(digits[2 * i]);
            const int low = DigitValue(digits[2 * i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            channels[i] = high * 16 + low;
        }
    }
    return Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                            static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

}  // namespace engine
