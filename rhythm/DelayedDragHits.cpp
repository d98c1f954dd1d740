/*
 * Keeps drag notes that were hit early in a list, and grades them from Update once their own
 * CheckTime is no longer negative. Each entry pairs the note's address with its spawn id and play
 * generation, because the same note object can be spawned again while an old entry still points at
 * it.
 */
#include "rhythm/DelayedDragHits.h"

#include "rhythm/BasisNote.h"
#include "rhythm/MGSysteam.h"

DelayedDragHits::DelayedDragHits() {
    pending_.reserve(32);
}

void DelayedDragHits::Schedule(BasisNote& note) {
    note.MyStatus = NoteStatus::DelayDeath;
    pending_.push_back({&note, note.SpawnId(), MGSysteam::PlayGeneration()});
}

bool DelayedDragHits::StillWaiting(const Pending& pending) const {
    return pending.playGeneration == MGSysteam::PlayGeneration() &&
           pending.note->SpawnId() == pending.spawnId && pending.note->MyStatus == NoteStatus::DelayDeath;
}

void DelayedDragHits::Update() {
    for (size_t i = 0; i < pending_.size();) {
        const Pending pending = pending_[i];
        if (!StillWaiting(pending)) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (pending.note->CheckTime() < 0.0f) {
            ++i;
            continue;
        }
        // Erasing moves the next entry to position i, so i stays; the copy in `pending` outlives
        // the erased entry.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        MGSysteam::HitNoteSE_Drag.Invoke();
        pending.note->ApplyGrade(HitGrade::PerfectPlus, EffectIndex(HitGrade::PerfectPlus));
    }
}
