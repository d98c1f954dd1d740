/*
 * Supplies PageIAP_Island with character ids and the island of each.
 */
#include "shop/pages/PageIAP_Character.h"

#include "data/tables/manager/TableManager.h"

std::vector<std::string> PageIAP_Character::ProductIDs() const {
    return TableManager::IAP_CharDataTable.PlatformIDList();
}

int PageIAP_Character::IslandOf(const std::string& productID) const {
    const IAP_CharData* row = TableManager::IAP_CharDataTable.GetData(productID);
    // An id with no row gives -1, which Init skips with a warning.
    return row != nullptr ? row->Clan : -1;
}
