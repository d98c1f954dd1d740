#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace engine {

// Hexadecimal digits and the colours written with them.
class Hex {
public:
    // 0 to 15 for '0'-'9', 'a'-'f' and 'A'-'F'; -1 for any other character.
    static constexpr int DigitValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The lower-case digit of the low four bits of `value`.
    static constexpr char Digit(unsigned value) { return "0123456789abcdef"[value & 15u]; }

    // Each byte as two lower-case digits, `separator` between the bytes.
    static std::string OfBytes(std::span<const std::byte> bytes, std::string_view separator = {}) {
        std::string text;
        text.reserve(bytes.size() * (2 + separator.size()));
        for (std::byte b : bytes) {
            const auto value = std::to_integer<unsigned>(b);
            if (!text.empty())
                text += separator;
            text += Digit(value >> 4);
            text += Digit(value);
        }
        return text;
    }

    // The colour of "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (no leading "#"), opaque unless the alpha is
    // given; nothing for another length or a character that is no digit.
    static std::optional<Color> ParseColor(std::string_view digits);
};

}  // namespace engine
