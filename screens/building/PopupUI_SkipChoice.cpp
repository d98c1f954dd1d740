/*
 * Supplies the shared skip dialog with gem and ticket counts from ItemManager and repaints the
 * ticket label whenever the ticket count event fires.
 */
#include "screens/building/PopupUI_SkipChoice.h"

#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/items/ItemManager.h"

int PopupUI_SkipChoice::GemCount() const {
    return ItemManager::TotalGemCount();
}

int PopupUI_SkipChoice::TicketCount() const {
    return ItemManager::SkipTicketCount();
}

void PopupUI_SkipChoice::Awake() {
    PopupUI_SkipChoiceBase::Awake();
    tickets_ =
        ItemManager::OnSkipTickerChange().Connect([this](int count) { ShowTicketCount(count); }, Lifetime());
    // The event reports later changes only, so the starting count has to be painted here once.
    ShowTicketCount(TicketCount());
}

void PopupUI_SkipChoice::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_SkipChoice",
        [](engine::GameObject& root) { BuildTemplate(root, root.AddComponent<PopupUI_SkipChoice>()); });
}
