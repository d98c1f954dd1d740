#pragma once

#include "engine/text/JsonField.h"

// A search point that can be drawn on a hunt.
struct AreaSearchPointData {
    int ID = 0;
    // Copies put into a draw pool with repetition.
    int InPoolCount1 = 0;

    BRIM_JSON_FIELDS(AreaSearchPointData, ID, InPoolCount1)
};
