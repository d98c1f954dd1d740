#pragma once

#include <array>
#include <cstddef>

#include "rhythm/DelayedDragHits.h"

class BasisNote;

// The rules of a trigger area that hits the drag notes entering it (the drag-area components call
// HitNote for a collider tagged "Note"; the word variant also on every physics step it stays).
class DragTriggerRules {
public:
    // How early the trigger may hit a drag note (the word variant: 0.2).
    float CheckEarlyTime = 0.25f;
    // Not read by any rule.
    std::array<float, 4> CheckTime{0.06f, 0.12f, 0.25f, 0.30f};

    // The word variant's values.
    void UseWordValues();
    // Takes a Normal drag note within its early bound: at once from its time on, else at its time.
    // Nothing while the play is paused.
    bool HitNote(BasisNote& note);
    void Update() { delayed_.Update(); }
    void Cancel() { delayed_.Cancel(); }
    size_t PendingCount() const { return delayed_.PendingCount(); }

private:
    DelayedDragHits delayed_;
};
