#pragma once

#include <functional>
#include <memory>

class IExploreArea;

// Registers the character, work and mission screens' rows and popups with the engine's templates, and
// puts their information popups behind the widgets' item frames.
struct CharacterScreensSetup {
    static void Register();
    // Puts the exploration sheet and the work progress behind the island map's areas and markers; run
    // by the game's set-up with the island map's own.
    static void RegisterIslandPorts();
    // Opens the exploration sheet of an area (the island map's area object, or a saved area where no
    // map is shown); `close` runs once when it has closed.
    static void OpenAreaExplore(std::shared_ptr<IExploreArea> area, std::function<void()> close);
    // Opens the character sheet of the current island; `close` runs once when it has closed (at once
    // when no screen can open).
    static void OpenCharacterSheet(std::function<void()> close);
    // Opens the work overview of the current island (the heads-up screen's work button); `close` runs
    // once when it has closed (at once when no screen can open).
    static void OpenCharacterWorkState(std::function<void()> close);
};
