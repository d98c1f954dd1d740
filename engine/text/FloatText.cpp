/*
 * Turns floats into their shortest round-trip text and back with std::to_chars and
 * std::from_chars, which ignore the locale; both JSON forms build on Format.
 */
#include "engine/text/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

std::string FloatText::Format(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatText::FormatForJson(float value) {
    std::string text = Format(value);
    // Looks for "e" as well, since "1e-07" needs no ".0"; "1" becomes "1.0", while "nan" and "inf"
    // stay as they are.
    if (std::isfinite(value) && text.find_first_of(".eE") == std::string::npos) {
        text += ".0";
    }
    return text;
}

double FloatText::ToJsonNumber(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    const std::string text = Format(value);
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<float> FloatText::Parse(std::string_view text) {
    // std::from_chars takes no leading plus, so "+1.5" is read as "1.5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
