/*
 * Turns a product kind and id into the text shown to the player, by finding the kind's table row
 * and translating the key it yields. Name holds the choice of table and key; IslandName serves its
 * Map case and can also be called alone. When no row or usable island number is found, control
 * falls out of the switch and the raw product id is returned, so a caller gets the id back rather
 * than an error.
 */
#include "shop/api/ShopProductNames.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"

namespace {

std::string IapText(const std::string& key) {
    return LocalizationManager::GetTranslation(LocalizationTable::IAP, key);
}

}  // namespace

std::string ShopProductNames::IslandName(int mapID) {
    // Island ids count from 0 while the keys count from 1: mapID 2 reads "Clan3".
    return LocalizationManager::GetTranslation(LocalizationTable::Character,
                                               "Clan" + std::to_string(mapID + 1));
}

std::string ShopProductNames::Name(ShopProductKind kind, const std::string& productID) {
    switch (kind) {
        case ShopProductKind::SongPack:
            if (const auto* row = TableManager::IAP_SongPackTable.GetData(productID))
                return IapText(row->Localname);
            break;
        case ShopProductKind::GiftPack:
            if (const auto* row = TableManager::IAP_GiftPackTable.GetData(productID))
                return IapText(row->Localname);
            break;
        case ShopProductKind::Gem:
            if (const auto* row = TableManager::IAP_GemTable.GetData(productID)) {
                const ItemData* item = TableManager::ItemTable.GetData(row->Itemid);
                // A gem row whose item is missing from ItemTable still gets a label, but with an
                // empty name: an Amount of 60 then reads " x60".
                const std::string name = item != nullptr ? LocalizationManager::GetTranslation(
                                                               LocalizationTable::Item, item->Localname)
                                                         : std::string();
                return name + " x" + std::to_string(row->Amount);
            }
            break;
        case ShopProductKind::Treasure:
            if (const auto* row = TableManager::IAP_AdventureTable.GetData(productID))
                return IapText(row->Localname);
            break;
        case ShopProductKind::PlayerHead:
            if (const auto* row = TableManager::IAP_PlayerHeadTable.GetData(productID))
                return IapText(row->Localname);
            break;
        case ShopProductKind::Character:
            if (const auto* row = TableManager::IAP_CharDataTable.GetData(productID))
                return LocalizationManager::GetTranslation(LocalizationTable::Character,
                                                           "Name_" + std::to_string(row->Charid));
            break;
        case ShopProductKind::Chart:
            if (const auto* row = TableManager::IAP_SongChartTable.GetData(productID))
                return IapText(row->Localname);
            break;
        case ShopProductKind::Map:
            if (productID.starts_with("map_")) {
                const std::string number = productID.substr(4);
                // Digits only and at most five of them, so std::stoi can neither throw nor
                // overflow (99999 is the largest). "map_3" gives IslandName(3), key "Clan4";
                // "map_" and "map_3a" fail the test and come back unchanged.
                if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
                    number.size() < 6)
                    return IslandName(std::stoi(number));
            }
            break;
    }
    return productID;
}
