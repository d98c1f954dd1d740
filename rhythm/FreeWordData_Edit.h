#pragma once

#include <string>

#include "engine/base/Vector3.h"
#include "engine/text/JsonField.h"
#include "rhythm/Vector3Int.h"

// One row of a chart document, as stored.
struct FreeWordData_Edit {
    float time = 0.0f;
    engine::Vector3 Pos{};
    int trackPos = 0;
    int Type = 1;
    // Hold or show length, arrow angle, 1 on EX, big-word seconds, tempo factor, speed rate.
    float NoteValue = 0.0f;
    Vector3Int SPValue{};
    std::string word;
    bool isEndTip = false;
    int TipStartMode = 0;

    BRIM_JSON_FIELDS(FreeWordData_Edit, time, Pos, trackPos, Type, NoteValue, SPValue, word, isEndTip,
                     TipStartMode)
};
