#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"

// The purchase of an island from the lobby: the island product's price taken from the wallet and the
// product added to the profile's purchased list. Failure codes of the shop: 101 gems, 102 music coins,
// 103 money, 104 moonstones short, 100 any other purchase error. A product bought before succeeds
// without change. Main thread only.
class IslandPurchaseRules {
public:
    IslandPurchaseRules() = delete;

    static constexpr int PurchaseError = 100;

    static ServerAPIResult CheckBuyMap(const std::string& productID);
    static void BuyMap(const std::string& productID);
    static bool IsBought(const std::string& productID);
};
