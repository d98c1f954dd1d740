/*
 * Asks the player to confirm a purchase priced in gems. Show stores the price and the caller's
 * callback, ClickAddSpace runs that callback and hides, and ClickX hides without running it. Awake
 * connects both buttons, whose references come from the template registered at the end.
 */
#include "screens/building/PopupUI_BuildingMakeAddSpace.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

void PopupUI_BuildingMakeAddSpace::Show(int costGem, std::function<void()> callback) {
    PopupUIBase::Show();
    if (ElementGem)
        ElementGem->SetData(costGem);
    // Each opening replaces the callback of the one before.
    AddSpaceCallBack = std::move(callback);
}

void PopupUI_BuildingMakeAddSpace::ClickAddSpace() {
    // A click that arrives while the popup is not shown is dropped, so it cannot run the callback.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The callback is copied first. It may open this popup again and so replace AddSpaceCallBack
    // without destroying the function that is still running. An empty callback is skipped.
    if (std::function<void()> callback = AddSpaceCallBack)
        callback();
    Hide();
}

void PopupUI_BuildingMakeAddSpace::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_BuildingMakeAddSpace::Awake() {
    if (ButtonAddSpace)
        clicks_.push_back(ButtonAddSpace->OnClick().Connect([this] { ClickAddSpace(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

void PopupUI_BuildingMakeAddSpace::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingMakeAddSpace",
        [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingMakeAddSpace>();
            const engine::Vector2 size{900.0f, 520.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            LocalizedText::Attach(RewardPopupLayout::Ribbon(group, {0.0f, 240.0f}, 520.0f), "UI",
                                  "AddSpaceTitle");
            LocalizedText::Attach(PopupLayout::Label(group, "TextInfo", {0.0f, 70.0f}, {800.0f, 120.0f}, 34),
                                  "UI", "AddSpaceInfo");
            auto& buy = PopupLayout::TextButton(group, "ButtonAddSpace", {0.0f, -140.0f}, {380.0f, 130.0f},
                                                PopupLayout::ConfirmColor, "");
            if (engine::GameObject* caption = buy.GetGameObject().FindChild("Text")) {
                // The caption moves up to leave room for the price. It spans 4 to 60 above the
                // button's centre, and the gem element sits at -36.
                caption->GetRectTransform()->SetAnchoredPosition({0.0f, 32.0f});
                caption->GetRectTransform()->SetSizeDelta({380.0f, 56.0f});
                LocalizedText::Attach(*caption->GetComponent<engine::ui::Text>(), "UI", "AddSpace");
            }
            popup.ElementGem = &CellTemplates::Gem(buy.GetGameObject(), "ElementGem", {0.0f, -36.0f});
            popup.ButtonAddSpace = buy;
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
