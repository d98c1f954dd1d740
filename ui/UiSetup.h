#pragma once

// Registers what the UI framework offers the game: the click curves, the UI station's services and
// templates, the system popups, the ads and analytics facades, and the scenes of the application
// flow. The application calls it once after the data subsystem registered.
struct UiSetup {
    static void Register();
};
