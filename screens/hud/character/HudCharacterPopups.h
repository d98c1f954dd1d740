#pragma once

#include <functional>

#include "screens/hud/services/IHudIsland.h"

// The feature bar's crew and work buttons over the character screens: the character sheet of the
// current island, and the work overview once the character screens open one (until then the player
// is told the content is not open). Either way the close action runs once.
class HudCharacterPopups final : public IHudPopups {
public:
    void ShowCharacter(std::function<void()> closeCallback) override;
    void ShowCharacterWorkState(std::function<void()> closeCallback) override;
};
