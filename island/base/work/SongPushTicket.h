#pragma once

// Ties the device's pushes of a work to songs: a push is accepted once per finished play (every note of
// the current play judged, no automatic play), and the play is used up by it. Main thread only.
class SongPushTicket {
public:
    SongPushTicket() = delete;

    static bool Available();
    static void Take();
};
