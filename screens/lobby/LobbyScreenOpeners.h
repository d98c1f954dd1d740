#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "widgets/screen/services/ILobbyScreens.h"

// The settings screen and the daily music-coin reset popup, opened for the song screens.
class LobbyScreenOpeners final : public ILobbyScreens {
public:
    engine::Task<bool> OpenSettings(std::function<void()> closeAfter) override;
    engine::Task<void> ShowDailyMusicCoinReset(UIStation* station, std::function<void()> restore) override;
};
