/*
 * Runs the shared skip dialog on ItemManager_Fake: counts are read from it, and the payment hooks,
 * called after the base's checks and before the opener's action, spend from it.
 */
#include "screens/building/PopupUI_SkipChoice_Fake.h"

#include <string>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/items/ItemManager_Fake.h"

int PopupUI_SkipChoice_Fake::GemCount() const {
    return ItemManager_Fake::TotalGemCount();
}

void PopupUI_SkipChoice_Fake::PayGem() {
    // With no minutes to pay for, the price can be 0, and then no reduction is requested.
    if (SkipCostGem > 0)
        ItemManager_Fake::ReduceGem(SkipCostGem);
}

void PopupUI_SkipChoice_Fake::PayTicket() {
    ItemManager_Fake::ReduceItem(ItemValueStateData(SkipTicketID, 1));
}

int PopupUI_SkipChoice_Fake::TicketCount() const {
    return PreviewTicketCount();
}

void PopupUI_SkipChoice_Fake::Awake() {
    PopupUI_SkipChoiceBase::Awake();
    // Later ticket changes repaint the label; the opening count is painted by Show.
    FollowPreviewTickets();
}

void PopupUI_SkipChoice_Fake::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_SkipChoice_Fake",
        [](engine::GameObject& root) { BuildTemplate(root, root.AddComponent<PopupUI_SkipChoice_Fake>()); });
}
