#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// A point where a game task is shown.
struct GameTaskPointSetting {
    int ID = 0;
    std::string GameTaskID;
    int AreaID = 0;
    engine::Vector2 Pos{0.0f, 0.0f};

    BRIM_JSON_FIELDS(GameTaskPointSetting, ID, GameTaskID, AreaID, Pos)
};
