/*
 * Decides whether a drag note is graded now, handed to delayed_ or refused, from its CheckTime
 * alone once the state checks pass.
 */
#include "rhythm/DragTriggerRules.h"

#include "rhythm/BasisNote.h"
#include "rhythm/MGSysteam.h"

void DragTriggerRules::UseWordValues() {
    CheckEarlyTime = 0.2f;
    CheckTime = {0.1f, 0.18f, 0.37f, 0.4f};
}

bool DragTriggerRules::HitNote(BasisNote& note) {
    if (MGSysteam::Pause || note.MyStatus != NoteStatus::Normal || note.MyNoteType != NoteType::DragNote)
        return false;
    const float checkTime = note.CheckTime();
    // With a bound of 0.25, -0.3 is refused, -0.1 waits and 0.05 scores now. The negated test also
    // refuses a time that is not a number.
    if (!(checkTime > -CheckEarlyTime))
        return false;
    if (checkTime < 0.0f) {
        delayed_.Schedule(note);
        return true;
    }
    MGSysteam::HitNoteSE_Drag.Invoke();
    note.ApplyGrade(HitGrade::PerfectPlus, EffectIndex(HitGrade::PerfectPlus));
    return true;
}
