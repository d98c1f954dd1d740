#pragma once

#include "songs/ISongOwnership.h"

// What the catalogue's unlock rules ask of the player, answered from the user's state a rule runs on
// (the live save), as the device's profile answers them: the songs unlocked, bought in a song pack or
// won by a completed game task, the charts bought or won, and the map and event unlocks of the
// dialogues read. There is no song test on the server.
class UserStateSongOwnership final : public ISongOwnership {
public:
    bool Have_SongUnlock(int songId) const override;
    bool Have_ChartUnlock(int songId, int difficulty) const override;
    bool Have_ChartUnlockMap(int songId, int difficulty) const override;
    bool Have_EventUnlock(const std::string& eventId) const override;
    bool Songtest() const override { return false; }
};
