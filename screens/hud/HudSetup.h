#pragma once

// Registers the island's heads-up screens and the player missions.
class HudSetup {
public:
    static void Register();
};
