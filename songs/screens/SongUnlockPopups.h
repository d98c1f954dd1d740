#pragma once

#include <functional>

#include "songs/ISongUnlockPresentation.h"

// Announces an unlocked song or chart with the reward popup of the song (PopupUI_RewardSong); the
// callback runs when the popup closes, or at once when no popup can be opened.
class SongUnlockPopups final : public ISongUnlockPresentation {
public:
    void ShowSongUnlock(int songId, std::function<void()> callback) override;
    void ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) override;
};
