#pragma once

// Registers the player save with the start-up (CoreServices' save slot) and the save's own services:
// the seed source over the tables and layouts, and the stamina formula of the character rows. The
// device-local profile registers its merge with the save itself (SaveDataServices::SetProfileMerge).
// The application calls it once at start-up.
class SaveSetup {
public:
    static void Register();
};
