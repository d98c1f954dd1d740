#pragma once

#include "core/gameapi/IAccountManager.h"
#include "core/gameapi/IBaseManager.h"

// Chooses, once at start-up, between the managers that apply the game rules on the device and
// the ones that ask the game server, and hands out the chosen managers.
// Implemented by net/ (APIManager and its GameAPI record), registered in CoreServices at start-up.
class IGameApiChooser {
public:
    virtual ~IGameApiChooser() = default;

    virtual void ChooseAPI(bool useServerAPI) = 0;
    virtual IAccountManager& AccountManager() = 0;
    virtual IBaseManager& BaseManager() = 0;
};
