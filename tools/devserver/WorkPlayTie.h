#pragma once

#include <optional>

#include "core/services/ServerAPIResult.h"
#include "engine/text/DateTime.h"
#include "tools/devserver/DevUserState.h"

// Ties the song pushes and song closes of a character's work to the plays the server counted (from its
// accepted song-record uploads, the latest one's time): a push takes the latest play once, and only a
// play counted no earlier than the work's start; a song's close needs such a play too, which the push of
// the same result may have taken, unless the progress popup's last fast pass closes the work. The checks
// read the user's state as the live save (inside a rule's check).
class WorkPlayTie {
public:
    WorkPlayTie() = delete;

    // A play lasts at least its chart's length less this: the early judgement of the last note and the
    // way of the replies between two uploads.
    static constexpr double PlaySlackSeconds = 1.0;

    // When the character's running work started: its area's, building's or mission's start; nothing
    // when the character has no work.
    static std::optional<engine::DateTime> WorkStart(int CharID);

    // An accepted upload that shows a play of a chart `chartSeconds` long: counted as a play (stamped
    // now) when that long, less the slack, has passed since the last play counted; true when counted.
    static bool CountPlay(DevUserState& user, double chartSeconds);

    // A push: the latest play came no earlier than the work's start and no push took it.
    static ServerAPIResult CheckPush(const DevUserState& user, int CharID);
    // A song's close: the latest play came no earlier than the work's start, or the work's every point
    // was cleared and its last one by the fast pass.
    static ServerAPIResult CheckClose(const DevUserState& user, int CharID);
    // The latest play noted as taken by a push.
    static void Take(DevUserState& user);
};
