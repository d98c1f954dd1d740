#pragma once

// One row of the older chart text: time in seconds, lane coordinate (lane i at -100 + 20 i), note type
// (NoteType; 1 when new) and the type's value (hold length, arrow angle, 1 on EX, else 0).
struct BasisNoteData_Edit {
    float time = 0.0f;
    float Pos = 0.0f;
    int Type = 1;
    float NoteValue = 0.0f;

    bool operator==(const BasisNoteData_Edit&) const = default;
};
