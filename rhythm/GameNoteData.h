#pragma once

#include <string>

#include "engine/base/Vector3.h"
#include "rhythm/FreeWordData_Edit.h"
#include "rhythm/Vector3Int.h"

// The run-time record of one chart row.
class GameNoteData {
public:
    static constexpr int TipStartModeMax = 6;

    float time = 0.0f;
    engine::Vector3 Pos{};
    int trackPos = 0;
    int Type = 1;
    float NoteValue = 0.0f;
    std::string word;
    bool isEndTip = false;
    Vector3Int SPValue{};
    // Set by the stage on notes within 0.01 s of another note.
    bool isLinke = false;
    int TipStartMode = 0;

    GameNoteData() = default;
    explicit GameNoteData(const FreeWordData_Edit& row);
};
