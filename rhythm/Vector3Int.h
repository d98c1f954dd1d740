#pragma once

#include "engine/text/JsonField.h"

// Three whole numbers of a chart row (camera angles, picture ids); JSON {"x", "y", "z"}.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr bool operator==(const Vector3Int&) const = default;

    BRIM_JSON_FIELDS(Vector3Int, x, y, z)
};
