#pragma once

#include <string>

#include "shop/rules/ShopProductKind.h"

// A product's name as the player reads it in the current language: the row's "IAP" name, a gem
// product's item and amount, a character's name, an island's name.
class ShopProductNames {
public:
    static std::string Name(ShopProductKind kind, const std::string& productID);
    // "Clan" of the Character table followed by the island id plus 1.
    static std::string IslandName(int mapID);
};
