#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"

// The island purchase paid on the device with an in-game currency: the price of the island's row of
// IAP_MapTable taken through the wallet's rules (gems free ones first), the product added to the
// purchased list (the profile's change event raised, the save written), the reward sound and the
// island-unlocked message. In server mode the purchase is the shop's server purchase, which confirms
// it on the server; until the shop exists it is refused there (the next fetch would undo a purchase
// made only on the device).
class IslandPurchase {
public:
    static constexpr int RefusedCode = 100;

    // A short balance fails with 101 (gems), 102 (music coins), 103 (money) or 104 (moonstones) and
    // changes nothing; an unknown product and server mode fail with RefusedCode. An island owned
    // already succeeds at once. On success waits until the message naming announceMapID (counted from
    // 1) is shown.
    static engine::Task<ServerAPIResult> BuyMap(std::string productID, int mapID, int announceMapID);
    // The device's repeat after a failure: nothing to repeat, success at once (server mode refuses).
    static ServerAPIResult BuyMap_Repeat();
};
