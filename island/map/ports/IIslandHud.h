#pragma once

#include <functional>

#include "engine/tasks/Task.h"

// The island's heads-up screens: the top bar MainUI_PlayerInfo, the feature bar MainUI_MainGameFeature
// and the storage counters MainUI_StorageInfo, and the player-missions screen. Registered in
// IslandMapPorts by those screens.
class IIslandHud {
public:
    using Action = std::function<void()>;
    virtual ~IIslandHud() = default;

    // Opens the three screens: the top bar's counters at once, then both bars and the counters with their
    // show actions. The bars call `tempHide` just before they open a full screen over the island and
    // `showResume` when it closes.
    virtual engine::Task<void> ShowUI(Action tempHide, Action showResume) = 0;
    // The hide actions of the top bar and the feature bar, then the storage counters hidden.
    virtual void HideUI() = 0;
    // Hidden and shown without their animations while a full screen covers the island.
    virtual void HideForFullScreen() = 0;
    virtual void ShowAfterFullScreen() = 0;
    // The feature bar's way back (the back key): while it is shown, the click sound, the save written,
    // MainGameSystem.HideUI and the switch to the lobby.
    virtual void ClickBackMainLobby() = 0;
    // MainUI_PlayerMIssion.Show without close callbacks.
    virtual void ShowPlayerMissions() = 0;
};
