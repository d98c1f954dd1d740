#pragma once

// Registers the lobby's screen, island cell and popups with the engine's templates.
struct LobbySetup {
    static void Register();
};
