/*
 * Decodes UTF-8 one code point at a time, with Next as the step that the length count is built on.
 * Every call moves on by at least one byte, even over invalid input, so a loop bounded by the
 * text's size ends.
 */
#include "core/util/Utf8Text.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8Text::Next(std::string_view text, size_t& position) {
    // `position` must be inside the text; it is not checked here.
    const auto lead = static_cast<unsigned char>(text[position]);
    size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++position;
        return Replacement;
    }
    // For a sequence cut off by the end of the text only the lead byte is consumed; its remaining
    // bytes are then read one by one.
    if (position + length > text.size()) {
        ++position;
        return Replacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte)) {
            ++position;
            return Replacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, and (3 << 6) | 0x29 gives
        // U+00E9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    position += length;
    return codePoint;
}

size_t Utf8Text::Utf16Length(std::string_view text) {
    size_t units = 0;
    size_t position = 0;
    while (position < text.size())
        units += Next(text, position) > 0xFFFF ? 2 : 1;
    return units;
}

bool Utf8Text::IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0)
        return true;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}
