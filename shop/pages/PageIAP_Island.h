#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/BaseSetting.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/ScrollRect.h"
#include "shop/pages/PageIAP.h"
#include "ui/layout/DropdownClan.h"

// A page of products sorted by island: one content per unlocked island (the scroll view's own for the
// first, made alike for the others, hidden), chosen with the island dropdown. A product of an island
// that is not unlocked has no content: it is not shown (logged).
template <typename Card>
class PageIAP_Island : public PageIAP {
public:
    engine::ObjRef<DropdownClan> DropdownClan;
    engine::ObjRef<engine::ui::ScrollRect> ScrollView;
    std::vector<engine::ObjRef<Card>> Cards;
    std::vector<engine::ObjRef<engine::RectTransform>> RectTransformsContents;
    // Makes an empty content under the viewport, laid out as the first.
    std::function<engine::RectTransform*(engine::RectTransform& viewport)> MakeContent;

    engine::Task<void> Init() override {
        if (initialized)
            co_return;
        initialized = true;
        MakeContents();
        for (const std::string& id : ProductIDs()) {
            const int island = IslandOf(id);
            if (island < 0 || island >= static_cast<int>(RectTransformsContents.size())) {
                engine::Log::Warning(std::string(LogName()) + " " + id + " belongs to island " +
                                     std::to_string(island) + ", which is not unlocked; not shown");
                continue;
            }
            Card* card = co_await NewCard<Card>(TemplateName(),
                                                RectTransformsContents[static_cast<size_t>(island)].Get());
            if (card == nullptr)
                co_return;
            card->Init(id);
            Cards.push_back(card);
        }
        engine::Log::Message(std::string(LogName()) + std::to_string(Cards.size()));
    }

    void PageCheckIsBuy() override {
        for (const auto& card : Cards) {
            if (card)
                card->CheckIsBuy();
        }
    }

    // Shows the content of island `index` and makes it the scroll view's.
    void OnDropdownClanChange(int index) {
        for (size_t i = 0; i < RectTransformsContents.size(); ++i) {
            if (RectTransformsContents[i])
                RectTransformsContents[i]->GetGameObject().SetActive(static_cast<int>(i) == index);
        }
        if (ScrollView && index >= 0 && index < static_cast<int>(RectTransformsContents.size()))
            ScrollView->SetContent(RectTransformsContents[static_cast<size_t>(index)].Get());
    }

protected:
    void Start() override {
        if (DropdownClan)
            DropdownClan->AddListener([this](int index) { OnDropdownClanChange(index); });
    }

    virtual std::vector<std::string> ProductIDs() const = 0;
    virtual int IslandOf(const std::string& productID) const = 0;
    virtual const char* TemplateName() const = 0;
    virtual const char* LogName() const = 0;

private:
    void MakeContents() {
        RectTransformsContents.clear();
        if (!ScrollView || ScrollView->Content() == nullptr)
            return;
        RectTransformsContents.push_back(ScrollView->Content());
        const int islands = UnlockedIslands();
        for (int i = 1; i < islands && MakeContent; ++i) {
            engine::RectTransform* content = MakeContent(ScrollView->Viewport());
            if (content == nullptr)
                break;
            content->SetAsLastSibling();
            content->GetGameObject().SetActive(false);
            RectTransformsContents.push_back(content);
        }
    }
    static int UnlockedIslands() { return std::max(1, BaseSetting::Instance().UnlockClanCount()); }
};
