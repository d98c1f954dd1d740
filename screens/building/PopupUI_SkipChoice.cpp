#include "screens/building/PopupUI_SkipChoice.h"

#include <string>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/items/ItemManager.h"
#include "widgets/MessageManager.h"

void PopupUI_SkipChoice::ClickGemSkip() {
    if (!IsShow())
        return;
    if (ItemManager::TotalGemCount() < SkipCostGem) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_GemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (Action action = GemSkipCallBack)
        action();
    Hide();
}

void PopupUI_SkipChoice::ClickTicketSkip() {
    if (!IsShow())
        return;
    if (ItemManager::SkipTicketCount() <= 0) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_SkipTicketNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SkipTicket);
    if (Action action = TicketSkipCallBack)
        action();
    Hide();
}

int PopupUI_SkipChoice::TicketCount() const {
    return ItemManager::SkipTicketCount();
}

void PopupUI_SkipChoice::Awake() {
    PopupUI_SkipChoiceBase::Awake();
    tickets_ =
        ItemManager::OnSkipTickerChange().Connect([this](int count) { ShowTicketCount(count); }, Lifetime());
    ShowTicketCount(TicketCount());
}

void PopupUI_SkipChoice::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_SkipChoice",
        [](engine::GameObject& root) { BuildTemplate(root, root.AddComponent<PopupUI_SkipChoice>()); });
}
