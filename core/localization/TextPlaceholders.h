#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills numbered placeholders: "{0}" takes arguments[0], and so on; "{{" and "}}" write one brace.
// A placeholder without an argument, or that is no number, stays as written.
class TextPlaceholders {
public:
    static std::string Fill(std::string_view text, const std::vector<std::string>& arguments);
};
