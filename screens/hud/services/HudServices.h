#pragma once

#include <memory>

#include "screens/hud/services/IHudIsland.h"

// Where the heads-up screens find the island scene and the character popups. The island's default
// keeps a tap status of its own, hides the heads-up screens itself and leaves through the lobby's scene
// exits; the popups' default opens a popup of that name when one exists and otherwise tells the player
// the content is not open, then runs the close action. Null puts the default back; so does an engine
// reset.
class HudServices {
public:
    static std::shared_ptr<IHudIsland> Island();
    static void SetIsland(std::shared_ptr<IHudIsland> island);
    static std::shared_ptr<IHudPopups> Popups();
    static void SetPopups(std::shared_ptr<IHudPopups> popups);
};
