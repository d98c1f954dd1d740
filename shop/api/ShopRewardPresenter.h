#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "shop/rules/ShopProductKind.h"

// What the player sees after a purchase, the same in both modes: the reward sound (not for a
// treasure) and the kind's popup (song or song pack unlocked, the reward list of a gift pack, gems or
// an avatar, the character who joined, the chart unlocked, the island-unlocked message naming
// unlockMapID). It completes once the popup was asked to show, the island message once it is open;
// nothing waits for the player to close them. Without a UI station only the sound plays.
class ShopRewardPresenter {
public:
    static engine::Task<void> Present(ShopProductKind kind, const std::string& productID, int gemCount,
                                      int unlockMapID);
};
