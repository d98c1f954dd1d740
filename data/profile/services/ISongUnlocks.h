#pragma once

// What the profile asks of the song catalogue and the song records.
class ISongUnlocks {
public:
    virtual ~ISongUnlocks() = default;
    // Rebuilds the catalogue's pending unlock tables from the profile (after the first merge).
    virtual void UnlockEventReset() = 0;
    // Drops the pending unlocks that are already satisfied (after every later merge).
    virtual void UnlockEventReplace() = 0;
    // The highest player rating ever reached.
    virtual float HighestRating() const = 0;
};
