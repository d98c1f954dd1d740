#pragma once

#include <string>
#include <string_view>

#include "tools/dev/chart/ChartText.h"

namespace chart_text {

// A name as the writers put it in a header: trimmed, "|" and line breaks as blanks.
inline std::string HeaderName(std::string_view name) {
    std::string written(ChartText::Trim(name));
    for (char& c : written)
        if (c == '|' || c == '\n' || c == '\r')
            c = ' ';
    return written;
}

}  // namespace chart_text
