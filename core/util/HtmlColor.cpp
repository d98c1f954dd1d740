#include "core/util/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

struct NamedColor {
    const char* name;
    uint8_t r, g, b;
};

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

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
    const size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    std::array<int, 4> channels{0, 0, 0, 255};
    const bool shortForm = size <= 4;
    const size_t count = shortForm ? size : size / 2;
    for (size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int value = HexDigit(digits[i]);
            if (value < 0)
                return std::nullopt;
            channels[i] = value * 17;
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            channels[i] = high * 16 + low;
        }
    }
    return engine::Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                    static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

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
        if (auto color = ParseHex(text.substr(1)))
            return color;
        return ParseName(text.substr(1));
    }
    return ParseName(text);
}
