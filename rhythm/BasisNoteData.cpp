/*
 * Copies a live note into a plain record for the chart tools, folding the value of its kind into
 * one float. NoteData runs the same copy first and then adds sound ids and times.
 */
#include "rhythm/BasisNoteData.h"

#include "rhythm/BasisNote.h"
#include "rhythm/Note.h"

void BasisNoteData::NoteDataSet(const BasisNote& note) {
    Pos = note.WorldPosition();
    MusicTime = note.musicTimeOrg;
    Type = note.MyNoteType;
    ID = note.ID;
    SPValue = note.SPValue;
    switch (note.MyNoteType) {
        case NoteType::Double:
            NoteValue = 1.0f;
            break;
        case NoteType::ArrowNote:
            NoteValue = static_cast<float>(note.ArrowNoteAngle);
            break;
        case NoteType::HoldNote:
        case NoteType::ShowNote1:
        case NoteType::ShowNote2:
            NoteValue = note.HoldLength;
            break;
        default:
            NoteValue = 0.0f;
            break;
    }
}

void NoteData::NoteDataSet(const BasisNote& note) {
    BasisNoteData::NoteDataSet(note);
    // Only a Note carries sound data; for other notes SEID and SETime are left untouched.
    if (const auto* down = dynamic_cast<const Note*>(&note)) {
        SEID = down->SEID;
        SETime = down->SETime;
    }
}
