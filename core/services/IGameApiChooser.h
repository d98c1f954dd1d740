#pragma once

#include <functional>
#include <string>

#include "core/gameapi/IAccountManager.h"
#include "core/gameapi/IBaseManager.h"
#include "core/gameapi/IIAPManager.h"

// Chooses, once at start-up, between the managers that apply the game rules on the device and
// the ones that ask the game server, and hands out the chosen managers.
// Implemented by net/ (APIManager and its GameAPI record), registered in CoreServices at start-up.
class IGameApiChooser {
public:
    virtual ~IGameApiChooser() = default;

    virtual void ChooseAPI(bool useServerAPI) = 0;
    virtual IAccountManager& AccountManager() = 0;
    virtual IBaseManager& BaseManager() = 0;
    // The shop's purchases once the choice was made; null before it (nothing to re-send then).
    virtual IIAPManager* IAPManager() { return nullptr; }
    // The failure strategy of the code for a failed operation: it logs the failure and shows its
    // message; a time-out offers `repeat` (the same request with its first token), and giving up or
    // closing runs `continuation`.
    virtual void DoError(int failCode, const std::string& failMessage, std::function<void()> repeat,
                         std::function<void()> continuation) = 0;
};
