#pragma once

#include "data/map/eAreaPointType.h"
#include "engine/base/Vector2.h"
#include "engine/text/JsonField.h"

// A spot inside an area where mission points or random story points may appear.
struct AreaPointSetting {
    int ID = 0;
    int AreaID = 0;
    engine::Vector2 Pos{0.0f, 0.0f};
    eAreaPointType AreaPointType = eAreaPointType::MissionPoint;

    BRIM_JSON_FIELDS(AreaPointSetting, ID, AreaID, Pos, AreaPointType)
};
