/*
 * Ties a dialogue id to an area and a position, as plain data read from JSON.
 */
#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// A fixed story point.
struct DramaPointSetting {
    int ID = 0;
    std::string DialogueID;
    int AreaID = 0;
    engine::Vector2 Pos{0.0f, 0.0f};

    BRIM_JSON_FIELDS(DramaPointSetting, ID, DialogueID, AreaID, Pos)
};
