#pragma once

#include <string>

// What the catalogue's unlock rules ask of the player: the songs and charts owned, the charts unlocked
// on the island map, the story events unlocked, and the song test switch.
class ISongOwnership {
public:
    virtual ~ISongOwnership() = default;
    // From a bought song pack, a finished game task or the unlocked-song list.
    virtual bool Have_SongUnlock(int songId) const = 0;
    // Bought or won as an event chart (difficulty 2 to 5).
    virtual bool Have_ChartUnlock(int songId, int difficulty) const = 0;
    // Unlocked on the island map.
    virtual bool Have_ChartUnlockMap(int songId, int difficulty) const = 0;
    virtual bool Have_EventUnlock(const std::string& eventId) const = 0;
    // Every song and chart that exists counts as unlocked.
    virtual bool Songtest() const = 0;
};

// The device-local profile's answers and the test-mode settings.
class ProfileSongOwnership final : public ISongOwnership {
public:
    bool Have_SongUnlock(int songId) const override;
    bool Have_ChartUnlock(int songId, int difficulty) const override;
    bool Have_ChartUnlockMap(int songId, int difficulty) const override;
    bool Have_EventUnlock(const std::string& eventId) const override;
    bool Songtest() const override;
};
