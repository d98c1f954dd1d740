/*
 * Copies live notes and rows read back from chart text into one PlacedNote, and turns such a
 * note's value back into text. A row has a single number for its value, so TakeValue() uses the
 * note type to choose the field it belongs in. For that reason each row overload sets MyNoteType
 * before it calls TakeValue(). NoteValue_OutFormat() makes the same choice by type in the other
 * direction.
 */
#include "tools/dev/chart/PlacedNote.h"

#include "rhythm/BasisNote.h"
#include "rhythm/Note.h"
#include "tools/dev/chart/BasisNoteData_Edit.h"
#include "tools/dev/chart/ChartText.h"
#include "tools/dev/chart/MidiNoteData_Edit.h"

namespace {

bool HasLength(NoteType type) {
    return type == NoteType::HoldNote || type == NoteType::ShowNote1 || type == NoteType::ShowNote2;
}

// Other types drop the value and keep their defaults. The cast cuts toward zero, so 45.9 gives an
// arrow angle of 45.
void TakeValue(PlacedNote& note, float value) {
    if (note.MyNoteType == NoteType::ArrowNote)
        note.ArrowNoteAngle = static_cast<int>(value);
    else if (HasLength(note.MyNoteType))
        note.HoldLength = value;
}

}  // namespace

PlacedNote PlacedNote::Of(const BasisNote& note) {
    PlacedNote placed;
    placed.musicTimeOrg = note.musicTimeOrg;
    placed.x = note.WorldPosition().x;
    placed.ID = note.ID;
    placed.MyNoteType = note.MyNoteType;
    placed.ArrowNoteAngle = note.ArrowNoteAngle;
    placed.HoldLength = note.HoldLength;
    placed.SPValue = note.SPValue;
    return placed;
}

PlacedNote PlacedNote::Of(const Note& note) {
    // The cast selects the BasisNote overload; passing the Note itself would pick this overload
    // again and recurse without end.
    PlacedNote placed = Of(static_cast<const BasisNote&>(note));
    placed.SEID = note.SEID;
    placed.SETime = note.SETime;
    return placed;
}

PlacedNote PlacedNote::Of(const BasisNoteData_Edit& row) {
    PlacedNote placed;
    placed.musicTimeOrg = row.time;
    placed.x = row.Pos;
    placed.MyNoteType = static_cast<NoteType>(row.Type);
    TakeValue(placed, row.NoteValue);
    return placed;
}

PlacedNote PlacedNote::Of(const MidiNoteData_Edit& row) {
    PlacedNote placed;
    placed.musicTimeOrg = row.time;
    placed.x = row.Pos;
    placed.MyNoteType = static_cast<NoteType>(row.Type);
    TakeValue(placed, row.NoteValue);
    placed.SPValue = row.SPValue;
    placed.SEID = row.SEID;
    placed.SETime = row.SETime;
    // A note written without sound ids reads back with its own id as the one sound id.
    if (!row.SEID.empty())
        placed.ID = row.SEID.front();
    return placed;
}

std::string PlacedNote::NoteValue_OutFormat() const {
    switch (MyNoteType) {
        case NoteType::Double:
            return "1";
        case NoteType::ArrowNote:
            return std::to_string(ArrowNoteAngle);
        case NoteType::HoldNote:
            return ChartText::FormatReal(HoldLength);
        case NoteType::ShowNote1:
        case NoteType::ShowNote2:
            // A ShowNote1 whose SPValue.x is 3 gets its formatted length followed by "_3".
            return ChartText::FormatReal(HoldLength) + "_" + std::to_string(SPValue.x);
        default:
            return "0";
    }
}
