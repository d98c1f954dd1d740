/*
 * Copies a text from left to right and puts arguments in place of numbered placeholders. Inserted
 * arguments are not scanned again, so braces inside them stay as they are.
 */
#include "core/localization/TextPlaceholders.h"

namespace {

// Reads "{digits}" at text[start]; answers the index and the length of the placeholder.
bool ReadPlaceholder(std::string_view text, size_t start, size_t& index, size_t& length) {
    size_t position = start + 1;
    size_t value = 0;
    size_t digits = 0;
    // Six digits at most keep the value within 999999, so it cannot overflow. In "{1234567}" the
    // seventh digit stands where the brace should be, and the text is no placeholder.
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 6) {
        value = value * 10 + static_cast<size_t>(text[position] - '0');
        ++position;
        ++digits;
    }
    if (digits == 0 || position >= text.size() || text[position] != '}')
        return false;
    index = value;
    length = position - start + 1;
    return true;
}

}  // namespace

std::string TextPlaceholders::Fill(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and not as
        // the argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            filled += c;
            i += 2;
            continue;
        }
        size_t index = 0;
        size_t length = 0;
        if (c == '{' && ReadPlaceholder(text, i, index, length) && index < arguments.size()) {
            filled += arguments[index];
            i += length;
            continue;
        }
        filled += c;
        ++i;
    }
    return filled;
}
