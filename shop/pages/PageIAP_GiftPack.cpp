/*
 * Lists the gift packs for the base page's Init and refreshes their bought marks.
 */
#include "shop/pages/PageIAP_GiftPack.h"

#include "data/tables/manager/TableManager.h"

std::vector<std::string> PageIAP_GiftPack::ProductIDs() const {
    return TableManager::IAP_GiftPackTable.PlatformIDList();
}

void PageIAP_GiftPack::PageCheckIsBuy() {
    for (const auto& card : Cards) {
        // An empty reference is skipped.
        if (card)
            card->CheckIsBuy();
    }
}
