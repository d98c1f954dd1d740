/*
 * Opens a popup that lists characters with their work and builds its rows in a task bound to the
 * popup's lifetime. Both Show forms end in the same path: open through the base class, then start
 * SetupWorkState, which hands the row building to CharacterRowList. ListReady reports whether that
 * building has finished. Each row gets a pointer to the popup, and RegisterTemplate registers the
 * row's template together with the popup's own.
 */
#include "screens/character/PopupUI_CharacterWorkState.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/CharacterRowList.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

void PopupUI_CharacterWorkState::Show(std::function<void()> callback) {
    // Stored before the popup opens, so the close action is already in place when the
    // parameterless Show runs. That form leaves CloseEvent as it finds it.
    CloseEvent = std::move(callback);
    Show();
}

void PopupUI_CharacterWorkState::Show() {
    PopupUIBase::Show();
    engine::RunOwned(Lifetime(), [this] { return SetupWorkState(); }).Forget();
}

engine::Task<void> PopupUI_CharacterWorkState::SetupWorkState() {
    listReady_ = false;
    const bool filled = co_await CharacterRowList::Fill(
        ElementCharacterWorkStates, ScrollList, TextWorkState, build_,
        [this](ElementCharacterWorkState& row, int id) { row.SetaData(id, this); });
    // A fill that reports false leaves the flag unset by this run.
    if (filled)
        listReady_ = true;
}

void PopupUI_CharacterWorkState::ClickX() {
    // Clicks and back presses that arrive while the popup is not shown end here, without a sound
    // or a second Hide.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_CharacterWorkState::Awake() {
    if (ButtonX)
        close_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_CharacterWorkState::RegisterTemplate() {
    // Registering the row along with the popup means one call makes both available; the list
    // cannot be built from the popup's template alone.
    ElementCharacterWorkState::RegisterTemplate();
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_CharacterWorkState",
        [](engine::GameObject& root) {
            using L = ScreenLayout;
            PopupLayout::Stretch(root);
            auto& popup = root.AddComponent<PopupUI_CharacterWorkState>();
            // A plain image with no click handler, so here the popup closes through ButtonX or the
            // back action and not by a tap beside the panel.
            L::Box(root, "ImageDim", {0.0f, 0.0f}, {1920.0f, 1080.0f}, PopupLayout::Dim);
            const engine::Vector2 size{1160.0f, 960.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            const CharacterLayout::RowList list = CharacterLayout::CharacterList(group, "WorkState_Title");
            popup.TextWorkState = list.countLine;
            popup.ScrollList = list.list;
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}
