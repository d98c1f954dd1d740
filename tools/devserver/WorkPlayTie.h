#pragma once

#include <optional>

#include "core/services/ServerAPIResult.h"
#include "engine/text/DateTime.h"
#include "tools/devserver/DevUserState.h"

// Ties the song pushes and song closes of a character's work to the plays the server was told of (its
// accepted song-record uploads, the latest one's time): a push takes the latest play once, and only a
// play told of no earlier than the work's start; a song's close needs such a play too, which the push of
// the same result may have taken. The checks read the user's state as the live save (inside a rule's check).
class WorkPlayTie {
public:
    WorkPlayTie() = delete;

    // When the character's running work started: its area's, building's or mission's start; nothing
    // when the character has no work.
    static std::optional<engine::DateTime> WorkStart(int CharID);

    // A push: the latest play came no earlier than the work's start and no push took it.
    static ServerAPIResult CheckPush(const DevUserState& user, int CharID);
    // A song's close: the latest play came no earlier than the work's start.
    static ServerAPIResult CheckClose(const DevUserState& user, int CharID);
    // The latest play noted as taken by a push.
    static void Take(DevUserState& user);
};
