#pragma once

#include <functional>

// What the island's heads-up screens ask of the island scene: its tap status (Wait while another
// screen or popup has the display, Show when the island takes taps again), the hiding of the heads-up
// screens before a scene switch, and the forced return to the lobby. Implemented over island/map/
// (MainGameSystem); registered in HudServices at start-up.
class IHudIsland {
public:
    virtual ~IHudIsland() = default;
    // MainGameSystem.Status = Wait: map objects take no taps.
    virtual void MainGameWait() = 0;
    // MainGameSystem.Status = Show.
    virtual void MainGameShow() = 0;
    // The island takes taps (status Show).
    virtual bool IsIdle() const = 0;
    // MainGameSystem.HideUI: status Hide, the three heads-up screens hidden.
    virtual void HideUI() = 0;
    // MainGameSystem.ForceBackToLobby.
    virtual void ForceBackToLobby() = 0;
};

// The island's popups that the feature bar opens: each with the action run once it has closed.
// Implemented over the character screens (PopupUI_Character, PopupUI_CharacterWorkState) by
// screens/hud/character; registered in HudServices at start-up.
class IHudPopups {
public:
    virtual ~IHudPopups() = default;
    virtual void ShowCharacter(std::function<void()> closeCallback) = 0;
    virtual void ShowCharacterWorkState(std::function<void()> closeCallback) = 0;
};
