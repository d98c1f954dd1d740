#pragma once

// Registers the rhythm game with the application: the note and stage templates, the game scene's
// builder, the selected song for the music player and, until the songs module installs its own, the
// sample catalogue.
class RhythmSetup {
public:
    static void Register();
};
