#pragma once

#include "island/map/ports/IIslandHud.h"

// The island map's way to its heads-up screens: the top bar, the feature bar and the storage counter
// opened, hidden around a full screen and hidden before a scene switch, the feature bar's way back and
// the player missions screen.
class IslandHudPort final : public IIslandHud {
public:
    engine::Task<void> ShowUI(Action tempHide, Action showResume) override;
    void HideUI() override;
    void HideForFullScreen() override;
    void ShowAfterFullScreen() override;
    void ClickBackMainLobby() override;
    void ShowPlayerMissions() override;
};
