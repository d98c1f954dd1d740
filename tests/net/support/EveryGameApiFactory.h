#pragma once

#include "account/AccountSetup.h"
#include "island/base/api/IslandGameAPI.h"
#include "missions/api/MissionsGameAPI.h"
#include "net/NetSetup.h"
#include "player/api/PlayerGameAPI.h"
#include "shop/ShopSetup.h"
#include "story/StorySetup.h"

namespace net_test {

// The managers of all 22 slots of the game-API set in both modes, from the subsystems' own set-up
// functions, as the game registers them before its choice.
inline void RegisterEveryGameApiFactory() {
    NetSetup::RegisterFactories();
    AccountSetup::RegisterManagers();
    PlayerGameAPI::RegisterFactories();
    IslandGameAPI::RegisterFactories();
    MissionsGameAPI::RegisterFactories();
    StorySetup::RegisterFactories();
    ShopSetup::RegisterFactories();
}

}  // namespace net_test
