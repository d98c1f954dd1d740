/*
 * Answers the ownership questions by forwarding them to LocalSaveDataSystem, and the song test
 * switch to TestModeSetting.
 */
#include "core/settings/TestModeSetting.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "songs/ISongOwnership.h"

bool ProfileSongOwnership::Have_SongUnlock(int songId) const {
    return LocalSaveDataSystem::Have_SongUnlock(songId);
}

bool ProfileSongOwnership::Have_ChartUnlock(int songId, int difficulty) const {
    return LocalSaveDataSystem::Have_ChartUnlock(songId, difficulty);
}

bool ProfileSongOwnership::Have_ChartUnlockMap(int songId, int difficulty) const {
    return LocalSaveDataSystem::Have_ChartUnlockMap(songId, difficulty);
}

bool ProfileSongOwnership::Have_EventUnlock(const std::string& eventId) const {
    return LocalSaveDataSystem::Have_EventUnlock(eventId);
}

// Kept apart from the other answers: they don't take the switch into account here, so callers have
// to ask for it themselves.
bool ProfileSongOwnership::Songtest() const {
    return TestModeSetting::Instance().Songtest();
}
