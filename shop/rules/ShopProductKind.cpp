/*
 * Translates a product kind into its method name, and finds a product id's kind by asking the
 * product tables one after another.
 */
#include "shop/rules/ShopProductKind.h"

#include "data/tables/manager/TableManager.h"

// The switch has no default, which lets a compiler warn when a new kind is added without a name.
// The return after it serves values outside the enumerators.
std::string_view ShopMethodName(ShopProductKind kind) {
    switch (kind) {
        case ShopProductKind::SongPack:
            return "BuySongPack";
        case ShopProductKind::GiftPack:
            return "BuyGiftPack";
        case ShopProductKind::Gem:
            return "BuyGemMoney";
        case ShopProductKind::Treasure:
            return "BuyTreasure";
        case ShopProductKind::PlayerHead:
            return "BuyPlayerHead";
        case ShopProductKind::Character:
            return "BuyCharacter";
        case ShopProductKind::Chart:
            return "BuySongChart";
        case ShopProductKind::Map:
            return "BuyMap";
    }
    return "Buy";
}

// The first table that holds the id decides: an id present in both the song pack and the gem table
// comes back as SongPack. An id that no table holds gives an empty result, so callers must test it
// before use.
std::optional<ShopProductKind> ShopKindOf(const std::string& productID) {
    if (TableManager::IAP_SongPackTable.ContainsKey(productID))
        return ShopProductKind::SongPack;
    if (TableManager::IAP_GiftPackTable.ContainsKey(productID))
        return ShopProductKind::GiftPack;
    if (TableManager::IAP_GemTable.ContainsKey(productID))
        return ShopProductKind::Gem;
    if (TableManager::IAP_AdventureTable.ContainsKey(productID))
        return ShopProductKind::Treasure;
    if (TableManager::IAP_PlayerHeadTable.ContainsKey(productID))
        return ShopProductKind::PlayerHead;
    if (TableManager::IAP_CharDataTable.ContainsKey(productID))
        return ShopProductKind::Character;
    if (TableManager::IAP_SongChartTable.ContainsKey(productID))
        return ShopProductKind::Chart;
    if (TableManager::IAP_MapTable.ContainsKey(productID))
        return ShopProductKind::Map;
    return std::nullopt;
}
