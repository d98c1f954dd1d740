#pragma once

#include <memory>

class IIslandHud;

// Registers the island's heads-up screens and the player missions.
class HudSetup {
public:
    static void Register();
    // The port the island scene opens them through (registered by HudIslandSetup).
    static std::shared_ptr<IIslandHud> MakeIslandHud();
};
