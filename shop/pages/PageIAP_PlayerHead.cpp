/*
 * Supplies PageIAP_Island with avatar ids and the island of each.
 */
#include "shop/pages/PageIAP_PlayerHead.h"

#include "data/tables/manager/TableManager.h"

std::vector<std::string> PageIAP_PlayerHead::ProductIDs() const {
    return TableManager::IAP_PlayerHeadTable.PlatformIDList();
}

int PageIAP_PlayerHead::IslandOf(const std::string& productID) const {
    const IAP_PlayerHeadData* row = TableManager::IAP_PlayerHeadTable.GetData(productID);
    // A missing row yields -1, below any content index, so no card is made.
    return row != nullptr ? row->Islandid : -1;
}
