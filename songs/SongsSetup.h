#pragma once

// Registers the song logic at start-up: the song library of the start-up steps, the profile's song
// ownership and the catalogue of the play state. The song-record slot of the game-API set is the API
// layer's (NetSetup).
class SongsSetup {
public:
    static void Register();

private:
    // What the device-local profile asks of the catalogue and the records.
    static void RegisterProfileServices();
};
