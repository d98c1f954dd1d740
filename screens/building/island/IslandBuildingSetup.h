#pragma once

// Registers the building popups as the island map's building screens and the map's building objects
// as what the popups refresh. Needs the island map scene linked (island_map).
class IslandBuildingSetup {
public:
    IslandBuildingSetup() = delete;
    static void Register();
};
