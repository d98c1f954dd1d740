#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// One character of a text with the style the markup gave it.
struct StyledCharacter {
    char32_t codepoint = 0;
    Color color;
    int fontSize = 14;
    bool bold = false;
};

// UTF-8 text with the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <size=N%>, <b>, <i>
// and their closing tags. A tag that does not parse stays as text.
class RichText {
public:
    static void Parse(std::string_view utf8, bool richText, Color baseColor, int baseSize, bool baseBold,
                      std::vector<StyledCharacter>& out);
    // "#RRGGBB", "#RRGGBBAA" or a colour name (red, white, ...).
    static std::optional<Color> ParseColor(std::string_view text);
    // Decodes one UTF-8 code point at `index` and advances it; invalid bytes become U+FFFD.
    static char32_t DecodeUtf8(std::string_view text, size_t& index);
    // Text without markup.
    static std::u32string StripTags(std::string_view utf8);
};

}  // namespace engine
