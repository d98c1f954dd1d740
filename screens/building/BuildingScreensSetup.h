#pragma once

// Registers the building popups' templates and the ports they fill (the island's building screens,
// the assignment stand-in while the character screens are not registered).
class BuildingScreensSetup {
public:
    BuildingScreensSetup() = delete;
    static void Register();
};
