#pragma once

#include "shop/cards/ElementIAP_Adventure.h"
#include "shop/pages/PageIAP_List.h"

// The treasure packs of this build's store.
class PageIAP_Adventure : public PageIAP_List<ElementIAP_Adventure> {
protected:
    std::vector<std::string> ProductIDs() const override;
    const char* TemplateName() const override { return "ElementIAP_Adventure"; }
};
