#pragma once

// Registers the templates of the song screens and their panels, tells the play screen that the result
// screen exists, and gives the lobby's popups the song selection's way back to the lobby.
class SongScreensSetup {
public:
    static void Register();
};
