#pragma once

#include <string>

#include "data/save/model/eWorkType.h"
#include "engine/text/JsonField.h"

// What one character is doing.
struct WorkValueStateData {
    int CharID = 0;
    eWorkType WorkType = eWorkType::None;
    int MapID = 0;
    // Area, building or other place of the work.
    int PlaceID = 0;
    // Key of the work's mission record in that map.
    std::string MissionID;
    // 0 time push, 1 game tasks.
    int Mode = 0;
    // Prop used for the work; -1 none.
    int UseItem = -1;
    // Festival running when the work started; -1 none.
    int NowFest = -1;

    WorkValueStateData() = default;
    explicit WorkValueStateData(int charID) : CharID(charID) {}

    bool operator==(const WorkValueStateData&) const = default;

    BRIM_JSON_FIELDS(WorkValueStateData, CharID, WorkType, MapID, PlaceID, MissionID, Mode, UseItem, NowFest)
};
