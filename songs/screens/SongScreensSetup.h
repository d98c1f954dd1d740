#pragma once

// Registers the song screens' templates, and tells the play screen that the result screen exists.
class SongScreensSetup {
public:
    static void Register();
};
