/*
 * Builds cards for the ids a derived page supplies: Init takes ProductIDs in order, awaits a
 * pooled card for each, fills it and keeps it in Cards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/ui/ScrollRect.h"
#include "shop/pages/PageIAP.h"

// A page of one scrolling list of cards of one kind: the gem, gift-pack and adventure pages.
template <typename Card>
class PageIAP_List : public PageIAP {
public:
    engine::ObjRef<engine::ui::ScrollRect> ScrollView;
    std::vector<engine::ObjRef<Card>> Cards;

    engine::Task<void> Init() override {
        if (initialized)
            co_return;
        // Set before the first co_await: a second Init during the build returns at once and adds
        // no duplicates.
        initialized = true;
        for (const std::string& id : ProductIDs()) {
            engine::RectTransform* content = ScrollView ? ScrollView->Content() : nullptr;
            Card* card = co_await NewCard<Card>(TemplateName(), content);
            if (card == nullptr)
                co_return;
            card->Init(id);
            Cards.push_back(card);
        }
    }

protected:
    virtual std::vector<std::string> ProductIDs() const = 0;
    virtual const char* TemplateName() const = 0;
};
