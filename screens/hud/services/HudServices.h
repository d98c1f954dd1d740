#pragma once

#include <memory>

#include "screens/hud/services/IHudIsland.h"

// Where the heads-up screens find the island scene (screens/hud/island) and the character popups
// (screens/hud/character). The executable's composition fills both slots; reading one nobody filled
// stops the program with its name. Null empties a slot; so does an engine reset.
class HudServices {
public:
    static std::shared_ptr<IHudIsland> Island();
    static void SetIsland(std::shared_ptr<IHudIsland> island);
    static std::shared_ptr<IHudPopups> Popups();
    static void SetPopups(std::shared_ptr<IHudPopups> popups);
};
