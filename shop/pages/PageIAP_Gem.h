#pragma once

#include "shop/cards/ElementIAP_Gem.h"
#include "shop/pages/PageIAP_List.h"

// The gem products shown for this build's store (rows with `show` set).
class PageIAP_Gem : public PageIAP_List<ElementIAP_Gem> {
protected:
    std::vector<std::string> ProductIDs() const override;
    const char* TemplateName() const override { return "ElementIAP_Gem"; }
};
