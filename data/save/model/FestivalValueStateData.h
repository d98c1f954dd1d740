#pragma once

#include "data/save/model/SaveTime.h"
#include "engine/text/JsonField.h"

// The festival of one island; ID 0 when none runs.
struct FestivalValueStateData {
    int ID = 0;
    int MapID = 0;
    engine::DateTime StartTime = SaveTime::Min();
    engine::DateTime EndTime = SaveTime::Min();
    int TotalSec = 0;

    bool operator==(const FestivalValueStateData&) const = default;

    BRIM_JSON_FIELDS(FestivalValueStateData, ID, MapID, StartTime, EndTime, TotalSec)
};
