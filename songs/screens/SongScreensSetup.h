#pragma once

// Registers the song screens' templates, tells the play screen that the result screen exists, and
// gives the lobby's popups the song selection's way back to the lobby.
class SongScreensSetup {
public:
    static void Register();
};
