#pragma once

#include <string>
#include <vector>

#include "rhythm/NoteKinds.h"
#include "rhythm/Vector3Int.h"

class BasisNote;
class Note;
struct BasisNoteData_Edit;
struct MidiNoteData_Edit;

// What the chart text writers read of a note placed on the stage: its chart time, the x of its world
// position, its id, type, arrow angle, hold length, special value and sound ids and times. Made from
// a live note, or from a row read back (the converters' way through the notes).
struct PlacedNote {
    float musicTimeOrg = 0.0f;
    float x = 0.0f;
    int ID = 0;
    NoteType MyNoteType = NoteType::Normal;
    int ArrowNoteAngle = 0;
    float HoldLength = 0.0f;
    Vector3Int SPValue{};
    std::vector<int> SEID;
    std::vector<float> SETime;

    static PlacedNote Of(const BasisNote& note);
    // With the note's sound ids and times.
    static PlacedNote Of(const Note& note);
    // The note a row stands for: the value goes back to the arrow angle or the hold length.
    static PlacedNote Of(const BasisNoteData_Edit& row);
    static PlacedNote Of(const MidiNoteData_Edit& row);

    int Type_OutFormat() const { return NoteTypeOutFormat(MyNoteType); }
    // "1" on EX, the arrow angle as an integer, the hold length as a real, the hold length + "_" + the
    // special value's first component on show notes (what the readers take back), else "0".
    std::string NoteValue_OutFormat() const;
};
