#pragma once

#include <functional>

#include "engine/tasks/Task.h"

class UIStation;

// The screens of the lobby's folders that the song screens open: the settings screen and the daily
// music-coin reset popup. Implemented by screens/lobby/ (LobbyScreenOpeners); registered in
// ScreenWidgetServices by LobbySetup.
class ILobbyScreens {
public:
    virtual ~ILobbyScreens() = default;
    // Opens the settings screen on its first page; `closeAfter` runs once it has closed. False when it
    // could not be opened (nothing runs then).
    virtual engine::Task<bool> OpenSettings(std::function<void()> closeAfter) = 0;
    // Shows the daily music-coin reset popup from `station` and waits until it has closed; `restore` is
    // its callback and runs again once it has closed (or at once when it could not be shown).
    virtual engine::Task<void> ShowDailyMusicCoinReset(UIStation* station, std::function<void()> restore) = 0;
};
