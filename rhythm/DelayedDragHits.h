#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BasisNote;

// Drag notes reached before their time: each waits until the play clock reaches the note's time and
// then scores Perfect+. A wait whose note was judged, removed or spawned again meanwhile, or that
// was started in an earlier play (a retry, an end), is dropped and scores nothing.
class DelayedDragHits {
public:
    DelayedDragHits();

    // Marks the note DelayDeath and waits for its time.
    void Schedule(BasisNote& note);
    // Scores the waits whose time has come; call once per frame.
    void Update();
    void Cancel() { pending_.clear(); }
    size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        BasisNote* note = nullptr;
        uint32_t spawnId = 0;
        unsigned playGeneration = 0;
    };
    bool StillWaiting(const Pending& pending) const;

    std::vector<Pending> pending_;
};
