/*
 * Fits PageIAP_Island to character cards: its Init calls these overrides to pick each card's
 * content.
 */
#pragma once

#include "shop/cards/ElementIAP_Character.h"
#include "shop/pages/PageIAP_Island.h"

// The characters of this build's store, by island.
class PageIAP_Character : public PageIAP_Island<ElementIAP_Character> {
protected:
    std::vector<std::string> ProductIDs() const override;
    int IslandOf(const std::string& productID) const override;
    const char* TemplateName() const override { return "ElementIAP_Character"; }
    // Init appends the card count directly, so 12 cards log as PageIAP_Character:12.
    const char* LogName() const override { return "PageIAP_Character:"; }
};
