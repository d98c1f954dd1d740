/*
 * Turns the text of number fields into values and floats back into text. Both readers trim blanks,
 * drop one leading '+', and hand the rest to std::from_chars, which must consume it to the last
 * character. A failure comes back as an empty optional, so a caller can tell it from a typed 0.
 */
#include "tools/mapeditor/store/MapEditorParse.h"

#include <charconv>
#include <cmath>

#include "engine/text/FloatText.h"

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The number part without a leading '+' (a '-' stays for from_chars); empty when nothing follows the sign.
std::string_view WithoutPlus(std::string_view text) {
    // from_chars takes '-' but not '+', so the plus goes here. Emptying the text on a second sign
    // keeps "+-7" from being read as -7.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return {};
    }
    return text;
}

}  // namespace

std::optional<int> MapEditorParse::Int(std::string_view text) {
    text = WithoutPlus(Trim(text));
    if (text.empty())
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "7.0" stops at the point and gives none. Out of range
    // is an error too, so "2147483648" gives none.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> MapEditorParse::Float(std::string_view text) {
    text = WithoutPlus(Trim(text));
    if (text.empty())
        return std::nullopt;
    // Only digits, one sign, a point and an exponent: no "inf", "nan" or hexadecimal forms.
    for (char c : text) {
        // This filters characters, not their order: "1-2" passes here and is refused below because
        // from_chars stops at the '-'.
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return std::nullopt;
    }
    float value = 0.0f;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string MapEditorParse::FloatText(float value) {
    return engine::FloatText::Format(value);
}
