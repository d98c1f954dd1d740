/*
 * Fits PageIAP_Island to avatar cards; the base class does the building and the island switching.
 */
#pragma once

#include "shop/cards/ElementIAP_PlayerHead.h"
#include "shop/pages/PageIAP_Island.h"

// The avatars of this build's store, by island.
class PageIAP_PlayerHead : public PageIAP_Island<ElementIAP_PlayerHead> {
protected:
    std::vector<std::string> ProductIDs() const override;
    int IslandOf(const std::string& productID) const override;
    const char* TemplateName() const override { return "ElementIAP_PlayerHead"; }
    // The colon separates the name from the card count Init logs after it.
    const char* LogName() const override { return "PageIAP_PlayerHead:"; }
};
