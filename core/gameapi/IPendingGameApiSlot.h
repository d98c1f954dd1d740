#pragma once

#include "core/services/ServerAPIResult.h"

// What a slot of the game-API set offers while the rules behind it are not built: it only tells whether
// its manager can serve. Each placeholder interface gets its operations when its subsystem is built.
class IPendingGameApiSlot {
public:
    virtual ~IPendingGameApiSlot() = default;
    // Success when the manager serves; otherwise the failed result every operation gives.
    virtual ServerAPIResult Availability() const = 0;
};
