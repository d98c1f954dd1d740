#pragma once

// Registers the development tools with the game (development builds only): the chart test scene, the
// mini-map point aid's scene, the developer tool popup behind the settings screen's developer row and
// the localisation test popup.
class DevToolsSetup {
public:
    static void Register();
};
