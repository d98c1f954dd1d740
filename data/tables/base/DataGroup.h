#pragma once

#include <string>
#include <vector>

#include "engine/text/JsonField.h"

// A row-group asset: the rows of one worksheet, in worksheet order. An absent `dataArray` reads as
// no rows.
template <typename Row>
struct DataGroup {
    std::string SheetName;
    std::string WorksheetName;
    std::vector<Row> dataArray;

    BRIM_JSON_FIELDS(DataGroup, SheetName, WorksheetName, dataArray)
};
