#pragma once

#include <optional>
#include <string>
#include <string_view>

// The product kinds of the shop, one product table each.
enum class ShopProductKind { SongPack, GiftPack, Gem, Treasure, PlayerHead, Character, Chart, Map };

// The kind's name in log lines and the server's method ("BuySongPack" ...).
std::string_view ShopMethodName(ShopProductKind kind);
// The kind whose table holds the product id, looked up in the order of ShopProductKind.
std::optional<ShopProductKind> ShopKindOf(const std::string& productID);
