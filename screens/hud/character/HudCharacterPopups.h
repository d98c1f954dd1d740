#pragma once

#include <functional>

#include "screens/hud/services/IHudIsland.h"

// The feature bar's crew and work buttons over the character screens: the character sheet and the work
// overview of the current island. The close action runs once.
class HudCharacterPopups final : public IHudPopups {
public:
    void ShowCharacter(std::function<void()> closeCallback) override;
    void ShowCharacterWorkState(std::function<void()> closeCallback) override;
};
