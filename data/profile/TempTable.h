#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/JsonField.h"

// Server tables cached on the device; byte payloads are written as base64 text.
struct TempTable {
    // The activity-task table last received (gzip of UTF-8 JSON); empty when none.
    std::vector<uint8_t> ActivityTaskTable;

    bool operator==(const TempTable&) const = default;

    BRIM_JSON_FIELDS(TempTable, ActivityTaskTable)
};
