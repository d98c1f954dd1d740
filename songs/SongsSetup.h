#pragma once

// Registers the song logic at start-up: the song library of the start-up steps, the profile's song
// ownership, the catalogue of the play state and the song-record slot of the game-API set (before the
// game-API choice).
class SongsSetup {
public:
    static void Register();
    // The song-record slot's managers of both modes only.
    static void RegisterFactories();

private:
    // What the device-local profile asks of the catalogue and the records.
    static void RegisterProfileServices();
};
