#pragma once

#include <cstdint>
#include <optional>

#include "core/services/ServerAPIResult.h"

// Ties the pushes of a work to songs, one rule on the device and on the server: a push takes the
// latest finished play (every note judged, no automatic play), and a play taken by a push is used up.
// Plays are told apart by a number that grows with each play: the device numbers its own plays, the
// development server the plays it was told of. Main thread only.
class SongPushTicket {
public:
    SongPushTicket() = delete;

    // The rule: a latest finished play that no push has taken.
    static bool Allows(std::optional<int64_t> finishedPlay, std::optional<int64_t> takenPlay) {
        return finishedPlay.has_value() && finishedPlay != takenPlay;
    }

    // The device's plays.
    static bool Available();
    static void Take();
    // A push on the device: refused (not allowed) without a play the rule allows, else that play is
    // taken. Every local push of a work's time or of a cleared point goes through it.
    static ServerAPIResult TakeForPush();
};
