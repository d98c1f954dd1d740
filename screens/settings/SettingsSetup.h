#pragma once

// Registers the settings screen, its two pages and the calibration note with the engine's templates and
// puts the play's rhythm settings (speed levels, hit sound) behind the screen.
struct SettingsSetup {
    static void Register();
};
