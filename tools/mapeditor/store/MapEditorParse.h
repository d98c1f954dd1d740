#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the editor's text fields read numbers.
class MapEditorParse {
public:
    // A whole number: blanks around, an optional sign, decimal digits, within 32 bits ("7", " -7 ",
    // "+7"); "7.0", "", "-" and "abc" are none.
    static std::optional<int> Int(std::string_view text);
    // A finite decimal number: blanks around, an optional sign, digits with an optional '.' and
    // exponent ("12.5", "-3", " 1e2 "); "", "x", "inf" and "nan" are none.
    static std::optional<float> Float(std::string_view text);
    // The shortest text that reads back to the float ("12.5", "-3", "0.1").
    static std::string FloatText(float value);
};
