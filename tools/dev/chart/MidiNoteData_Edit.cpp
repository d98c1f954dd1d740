/*
 * Maps a placed note to a chart row, choosing type number and value by the note's type; unlisted
 * types become type 1 with value 0.
 */
#include "tools/dev/chart/MidiNoteData_Edit.h"

#include "tools/dev/chart/PlacedNote.h"

MidiNoteData_Edit::MidiNoteData_Edit(const PlacedNote& note)
    : time(note.musicTimeOrg), SEID(note.SEID), SETime(note.SETime), Pos(note.x) {
    switch (note.MyNoteType) {
        case NoteType::DragNote:
            Type = 0;
            break;
        case NoteType::Double:
            Type = 2;
            NoteValue = 1.0f;
            break;
        case NoteType::ArrowNote:
            Type = 3;
            NoteValue = static_cast<float>(note.ArrowNoteAngle);
            break;
        // These rows take the enumerator's own number, so renumbering NoteType would change them.
        case NoteType::HoldNote:
        case NoteType::ShowNote1:
        case NoteType::ShowNote2:
            Type = static_cast<int>(note.MyNoteType);
            NoteValue = note.HoldLength;
            break;
        case NoteType::BigNote:
            Type = 5;
            break;
        default:
            Type = 1;
            break;
    }
}
