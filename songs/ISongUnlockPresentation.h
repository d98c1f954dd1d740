#pragma once

#include <functional>

// Announces an unlocked song or chart to the player; the callback runs once the announcement is closed.
// The song screens register theirs.
class ISongUnlockPresentation {
public:
    virtual ~ISongUnlockPresentation() = default;
    virtual void ShowSongUnlock(int songId, std::function<void()> callback) = 0;
    virtual void ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) = 0;
};
