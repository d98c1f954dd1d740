#pragma once

#include <optional>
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

    // The colour of "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (no leading "#"), opaque unless the alpha is
    // given; nothing for another length or a character that is no digit.
    static std::optional<Color> ParseColor(std::string_view digits);
};

}  // namespace engine
