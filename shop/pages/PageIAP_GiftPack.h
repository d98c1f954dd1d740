/*
 * Fits PageIAP_List to gift pack cards.
 */
#pragma once

#include "shop/cards/ElementIAP_GiftPack.h"
#include "shop/pages/PageIAP_List.h"

// The gift packs of this build's store.
class PageIAP_GiftPack : public PageIAP_List<ElementIAP_GiftPack> {
public:
    // PageIAP's own version does nothing and PageIAP_List does not override it.
    void PageCheckIsBuy() override;

protected:
    std::vector<std::string> ProductIDs() const override;
    const char* TemplateName() const override { return "ElementIAP_GiftPack"; }
};
