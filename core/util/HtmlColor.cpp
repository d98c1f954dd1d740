/*
 * Resolves a colour text in two stages: hex digits after a "#" come first, then a fixed table of
 * names compared without regard to ASCII case.
 */
#include "core/util/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/text/Hex.h"

namespace {

struct NamedColor {
    const char* name;
    uint8_t r, g, b;
};

// The size must match the entries: a larger one would leave null names that the comparison cannot
// take. Names must be lower case, since the searched text is lowered first.
constexpr std::array<NamedColor, 22> Names{{
    {"red", 255, 0, 0},       {"cyan", 0, 255, 255},        {"blue", 0, 0, 255},
    {"darkblue", 0, 0, 160},  {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},
    {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},          {"fuchsia", 255, 0, 255},
    {"white", 255, 255, 255}, {"silver", 192, 192, 192},    {"grey", 128, 128, 128},
    {"black", 0, 0, 0},       {"orange", 255, 165, 0},      {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},    {"green", 0, 128, 0},         {"olive", 128, 128, 0},
    {"navy", 0, 0, 128},      {"teal", 0, 128, 128},        {"aqua", 0, 255, 255},
    {"magenta", 255, 0, 255},
}};

std::optional<engine::Color> ParseName(std::string_view name) {
    std::string lowered(name);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const auto& named : Names) {
        if (lowered == named.name)
            return engine::Color::FromBytes(named.r, named.g, named.b);
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Color> HtmlColor::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        if (auto color = engine::Hex::ParseColor(text.substr(1)))
            return color;
        return ParseName(text.substr(1));
    }
    // Without a "#" hex digits are not tried, so "ff0000" gives nothing here.
    return ParseName(text);
}
