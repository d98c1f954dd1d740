#pragma once

#include "island/map/ports/IIslandHud.h"

// The heads-up screens while subsystem 16 does not exist: nothing is drawn over the island, the back key
// still leaves for the lobby, and the player missions show a notice naming their screen.
class DefaultIslandHud final : public IIslandHud {
public:
    engine::Task<void> ShowUI(Action tempHide, Action showResume) override;
    void HideUI() override;
    void HideForFullScreen() override;
    void ShowAfterFullScreen() override;
    void ClickBackMainLobby() override;
    void ShowPlayerMissions() override;
};
