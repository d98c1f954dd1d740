#pragma once

// Registers the settings screen, its two pages and the calibration note with the engine's templates.
struct SettingsSetup {
    static void Register();
};
