/*
 * Gives PageIAP_List the ids that its Init turns into cards, in order.
 */
#include "shop/pages/PageIAP_Adventure.h"

#include "data/tables/manager/TableManager.h"

std::vector<std::string> PageIAP_Adventure::ProductIDs() const {
    return TableManager::IAP_AdventureTable.PlatformIDList();
}
