#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rhythm/BRIMTrackData.h"

// Reads chart documents with bounds: the text's size, the nesting of its arrays and objects and the
// number of rows. Members that do not fit keep their defaults and are reported; list elements that
// are not rows are left out (reported), never played as default rows.
class ChartReader {
public:
    static constexpr size_t MaxTextBytes = size_t{8} << 20;
    // A chart nests four levels (document, list, row, vector); anything much deeper is no chart.
    static constexpr size_t MaxDepth = 16;
    // Rows of all lists together.
    static constexpr size_t MaxRows = 50000;

    struct Result {
        bool ok = false;
        BRIMTrackData track;
        // Why the text is no chart.
        std::string error;
        // Members and elements that were left at their defaults or out.
        std::vector<std::string> problems;
    };

    static Result Read(std::string_view text);
};
