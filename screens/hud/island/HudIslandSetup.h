#pragma once

// Registers the heads-up screens with the island scene: IslandMapPorts' heads-up port, their island
// status over MainGameSystem, and the lobby's forced way back from the island through it.
class HudIslandSetup {
public:
    static void Register();
};
