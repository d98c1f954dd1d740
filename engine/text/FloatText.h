#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Texts of single-precision numbers that read back to the same float.
class FloatText {
public:
    // Shortest decimal text that reads back to exactly `value` ("0.1", "1", "1e-07", "nan", "inf").
    static std::string Format(float value);
    // As the save documents write a float: the shortest text, with ".0" added to whole numbers
    // ("1.0", "0.4", "1e-07").
    static std::string FormatForJson(float value);
    // The double whose shortest text is the float's shortest text, so a JSON writer that prints
    // doubles shortest-first writes "0.1" for 0.1f instead of "0.10000000149011612".
    static double ToJsonNumber(float value);
    // Reads a decimal float with '.' as the separator; the whole text must be a number.
    static std::optional<float> Parse(std::string_view text);
};

}  // namespace engine
