#pragma once

// The quit waits for the save: at each quit request while the game still shows, the save is written
// (AppStateManager::SaveAtQuit); when it cannot be, the player is told why and chooses to try again
// (the next write follows at once) or to quit without it (the run then ends with the status of a
// progress not saved). Installed as the engine's quit guard by the game's main.
class SaveAtQuit {
public:
    // The options window's texts, "UI" entries: the body ({0} the folder, {1} the system's reason)
    // and the two choices.
    static constexpr const char* BodyKey = "Error_SaveAtQuitFailed";
    static constexpr const char* TryAgainKey = "SaveAtQuit_TryAgain";
    static constexpr const char* QuitAnywayKey = "SaveAtQuit_QuitAnyway";

    // The quit guard (engine::Engine::SetQuitGuard): true when the game may end now. A quit asked for
    // again while the player is asked ends it without the save.
    static bool MayQuit();
    // The player is asked (the window is up or on its way).
    static bool Asking();
    // The quit's save is being written: its failure is told by the quit's own window.
    static bool Writing();
};
