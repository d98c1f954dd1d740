#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Reading the parts of story ids ("M0_2_1", "T0_3_0") and of dialogue-row parameters: the whole
// text must be the number, and an id splits at '_'.
namespace StoryText {

template <typename Number>
std::optional<Number> Read(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

inline std::optional<int> Integer(std::string_view text) {
    return Read<int>(text);
}
inline std::optional<double> Number(std::string_view text) {
    return Read<double>(text);
}

inline std::vector<std::string> Split(const std::string& text, char separator = '_') {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

}  // namespace StoryText
