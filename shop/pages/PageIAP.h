#pragma once

#include <exception>
#include <string>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"

// One tab of the shop screen: the cards of one product table, built once per run (a second Init
// builds nothing), in row order; afterwards the page only refreshes their bought marks.
class PageIAP : public engine::Behaviour {
public:
    bool initialized = false;

    virtual engine::Task<void> Init() = 0;
    // Re-checks the bought mark of every card.
    virtual void PageCheckIsBuy() {}

protected:
    // A card from the pool, placed under `parent`; null (logged) when its template cannot be made.
    template <typename Card>
    static engine::Task<Card*> NewCard(const char* templateName, engine::RectTransform* parent) {
        TemplateCloneOption option;
        if (parent != nullptr)
            option.Parent = parent;
        Card* card = nullptr;
        try {
            card = co_await PoolSystem::Get<Card>(eBundle::ElementUI, templateName, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PageIAP: no card ") + templateName + " (" + error.what() + ")");
        }
        co_return card;
    }
};
