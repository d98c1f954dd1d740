#include "screens/character/PopupUI_CharacterWorkState.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterLayout.h"
#include "screens/character/CharacterRoster.h"
#include "screens/widgets/ScreenLayout.h"
#include "ui/popups/PopupLayout.h"

void PopupUI_CharacterWorkState::Show(std::function<void()> callback) {
    CloseEvent = std::move(callback);
    Show();
}

void PopupUI_CharacterWorkState::Show() {
    PopupUIBase::Show();
    engine::RunOwned(Lifetime(), [this] { return SetupWorkState(); }).Forget();
}

engine::Task<void> PopupUI_CharacterWorkState::SetupWorkState() {
    const unsigned build = ++build_;
    listReady_ = false;
    for (auto& row : ElementCharacterWorkStates)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementCharacterWorkStates.clear();
    const std::vector<int> ids = CharacterRoster::Usable(MapManager::NowMapID());
    int working = 0;
    for (int id : ids) {
        TemplateCloneOption option;
        if (ScrollList && ScrollList->Content() != nullptr)
            option.Parent = &ScrollList->Content()->GetGameObject().GetTransform();
        auto* row = co_await PoolSystem::Get<ElementCharacterWorkState>(
            eBundle::ElementUI, ElementCharacterWorkState::TemplateName, option);
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, row);
            co_return;
        }
        row->SetaData(id, this);
        ElementCharacterWorkStates.emplace_back(row);
        if (row->WorkTypeNow() != eWorkType::None)
            ++working;
    }
    const int listed = static_cast<int>(ids.size());
    if (TextWorkState)
        TextWorkState->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::UI, "WorkState_NoneCount",
                                                {std::to_string(listed - working), std::to_string(listed)}));
    listReady_ = true;
}

void PopupUI_CharacterWorkState::ClickX() {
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
    ElementCharacterWorkState::RegisterTemplate();
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_CharacterWorkState",
        [](engine::GameObject& root) {
            using L = ScreenLayout;
            PopupLayout::Stretch(root);
            auto& popup = root.AddComponent<PopupUI_CharacterWorkState>();
            L::Box(root, "ImageDim", {0.0f, 0.0f}, {1920.0f, 1080.0f}, PopupLayout::Dim);
            const engine::Vector2 size{1160.0f, 960.0f};
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            L::Caption(group, "TextTitle", {0.0f, 420.0f}, {900.0f, 64.0f}, 44, "UI", "WorkState_Title",
                       L::Title);
            engine::GameObject& count = L::Node(group, "CountPanel", {0.0f, 360.0f}, {900.0f, 46.0f});
            popup.TextWorkState =
                &L::Label(count, "TextWorkState", {0.0f, 0.0f}, {900.0f, 46.0f}, 30, L::Dim);
            popup.ScrollList = &CharacterLayout::ScrollGrid(group, "ScrollList", {0.0f, -60.0f},
                                                            {1060.0f, 780.0f}, 1, {1000.0f, 150.0f});
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}
