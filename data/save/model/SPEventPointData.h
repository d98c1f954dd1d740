#pragma once

#include <string>

#include "engine/text/JsonField.h"

// The special choice event of a mission.
struct SPEventPointData {
    std::string ChoosetEventID;
    int ChooseResult = 0;

    bool operator==(const SPEventPointData&) const = default;

    BRIM_JSON_FIELDS(SPEventPointData, ChoosetEventID, ChooseResult)
};
