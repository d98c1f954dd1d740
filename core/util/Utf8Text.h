#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Small readers of UTF-8 text (invalid bytes read as U+FFFD, one byte each).
class Utf8Text {
public:
    // Decodes the code point at text[position] and moves position past it.
    static char32_t Next(std::string_view text, size_t& position);
    // The number of UTF-16 code units the text takes (two for code points above U+FFFF).
    static size_t Utf16Length(std::string_view text);
    // White space as the .NET runtime counts it (Unicode separators and the ASCII/Latin-1 controls).
    static bool IsWhiteSpace(char32_t codePoint);
};
