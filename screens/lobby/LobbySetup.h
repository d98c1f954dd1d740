#pragma once

// Registers the lobby's screen, island cell and popups with the engine's templates and puts the player
// rules behind the lobby's services.
struct LobbySetup {
    static void Register();
};
