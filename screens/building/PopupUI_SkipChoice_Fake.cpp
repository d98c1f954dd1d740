#include "screens/building/PopupUI_SkipChoice_Fake.h"

#include <string>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/items/ItemManager_Fake.h"
#include "widgets/MessageManager.h"

void PopupUI_SkipChoice_Fake::ClickGemSkip() {
    if (!IsShow())
        return;
    if (ItemManager_Fake::TotalGemCount() < SkipCostGem) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_GemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (SkipCostGem > 0)
        ItemManager_Fake::ReduceGem(SkipCostGem);
    if (Action action = GemSkipCallBack)
        action();
    Hide();
}

void PopupUI_SkipChoice_Fake::ClickTicketSkip() {
    if (!IsShow())
        return;
    if (ItemManager_Fake::GetFakeItemCount(SkipTicketID) <= 0) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_SkipTicketNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SkipTicket);
    ItemManager_Fake::ReduceItem(ItemValueStateData(SkipTicketID, 1));
    if (Action action = TicketSkipCallBack)
        action();
    Hide();
}

int PopupUI_SkipChoice_Fake::TicketCount() const {
    return PreviewTicketCount();
}

void PopupUI_SkipChoice_Fake::Awake() {
    PopupUI_SkipChoiceBase::Awake();
    FollowPreviewTickets();
}

void PopupUI_SkipChoice_Fake::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_SkipChoice_Fake",
        [](engine::GameObject& root) { BuildTemplate(root, root.AddComponent<PopupUI_SkipChoice_Fake>()); });
}
