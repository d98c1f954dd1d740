/*
 * Stands in for the heads-up screens without drawing: ShowUI logs, drops both actions uncalled and
 * completes at once.
 */
#include "island/map/ports/DefaultIslandHud.h"

#include "core/services/defaults/DefaultServiceLog.h"
#include "island/map/MainGameSystem.h"
#include "island/map/ports/IslandNotice.h"

engine::Task<void> DefaultIslandHud::ShowUI(Action, Action) {
    LogDefaultService("MainGameSystem.ShowUI");
    co_return;
}

void DefaultIslandHud::HideUI() {}

void DefaultIslandHud::HideForFullScreen() {}

void DefaultIslandHud::ShowAfterFullScreen() {}

void DefaultIslandHud::ClickBackMainLobby() {
    MainGameSystem::BackToLobby();
}

void DefaultIslandHud::ShowPlayerMissions() {
    // Not awaited, so the caller continues while the notice task runs.
    IslandNotice::ScreenNotReady("MainUI_PlayerMIssion", nullptr).Forget();
}
