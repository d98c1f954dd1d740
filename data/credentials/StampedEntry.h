#pragma once

#include <cstdint>
#include <string>

// One entry as a credential store holds it, with when it was written (milliseconds since the epoch;
// 0 for an entry written before stores kept the time). A removal can be held too: it says that
// whatever another store holds for the entry from before that time is gone.
struct StampedEntry {
    enum class State {
        Absent,      // the store answered: nothing for this entry
        Held,        // `value`, written at `stamp`
        Removed,     // removed at `stamp`
        Unreadable,  // the store did not answer, or would not give the value
    };

    State state = State::Absent;
    std::string value;
    int64_t stamp = 0;

    bool Holds() const { return state == State::Held || state == State::Removed; }
    static StampedEntry Unread() { return {State::Unreadable, {}, 0}; }
};

// The time of a write from now.
int64_t CredentialStampNow();
