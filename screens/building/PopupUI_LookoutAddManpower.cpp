/*
 * Builds a two-button popup and routes its taps to an action supplied by the opener.
 * RegisterTemplate registers a builder that creates the widgets and stores the two button
 * references, which Awake connects to the click handlers. Show stores the action, and a confirming
 * tap runs it before closing, while the close button and Escape only close.
 */
#include "screens/building/PopupUI_LookoutAddManpower.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardPopupLayout.h"

void PopupUI_LookoutAddManpower::Show(std::function<void()> addManPowerCallBack) {
    PopupUIBase::Show();
    // Each Show replaces the action of the previous one; Hide does not clear it.
    AddManPowerCallBack = std::move(addManPowerCallBack);
}

void PopupUI_LookoutAddManpower::ClickAddManPower() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The local copy keeps the running function alive even if the action replaces
    // AddManPowerCallBack. An empty action is skipped and the popup still closes.
    if (std::function<void()> action = AddManPowerCallBack)
        action();
    Hide();
}

void PopupUI_LookoutAddManpower::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_LookoutAddManpower::Awake() {
    // A button left unset by the template is skipped.
    if (ButtonAddManPower)
        clicks_.push_back(ButtonAddManPower->OnClick().Connect([this] { ClickAddManPower(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

void PopupUI_LookoutAddManpower::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_LookoutAddManpower",
        [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_LookoutAddManpower>();
            const engine::Vector2 size{800.0f, 420.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            LocalizedText::Attach(PopupLayout::Label(group, "TextInfo", {0.0f, 60.0f}, {700.0f, 120.0f}, 36),
                                  "UI", "LookoutAddManpower");
            popup.ButtonAddManPower =
                PopupLayout::CaptionButton(group, "ButtonAddManPower", {0.0f, -110.0f}, {320.0f, 100.0f},
                                           PopupLayout::ConfirmColor, "UI", "OK");
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
