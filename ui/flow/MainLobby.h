#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tasks/Task.h"

// The lobby scene's start, on every entry: the application-state handler (which writes the save),
// the daily refresh, the re-send of unconfirmed purchases and the per-run services for a signed-in
// player, the background, the first main-story step when due, the music, the version gate and the
// lobby screen.
class MainLobby : public engine::Behaviour {
public:
    static constexpr const char* EnteredLine = "MainLobby scene entered";
    static constexpr const char* LobbyScreen = "MainUI_MainLobby";

    // Both live for the run (an engine reset clears them).
    static inline bool ReportStoryClear = false;
    static inline bool StoryPlayed = false;

    // The application-state handler, then the daily refresh and the per-run services of a
    // signed-in player.
    static engine::Task<void> LoadData();
    // Fire and forget: the version gate, then the lobby screen.
    static void ShowMainLobby();

    static void Reset();

protected:
    void Start() override;

private:
    static engine::Task<void> Enter();
    static engine::Task<void> ShowLobbyScreen();
    static void EnsureResetHook();
};
