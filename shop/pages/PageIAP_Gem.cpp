/*
 * Gives PageIAP_List the gem ids to build, already filtered by the table.
 */
#include "shop/pages/PageIAP_Gem.h"

#include "data/tables/manager/TableManager.h"

std::vector<std::string> PageIAP_Gem::ProductIDs() const {
    return TableManager::IAP_GemTable.IAP_ListShow();
}
