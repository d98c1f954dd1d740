#include "screens/character/PopupUI_CharacterChoose.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/map/MapManager.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterRoster.h"
#include "ui/app/AppStateManager.h"

void PopupUI_CharacterChoose::Show(std::function<void()> callback,
                                   std::function<void()> updateCharacterEvent) {
    PopupUIBase::Show();
    CloseCallback = std::move(callback);
    UpdateCharacterEvent = std::move(updateCharacterEvent);
    engine::RunOwned(Lifetime(), [this] { return SetupWorkState(); }).Forget();
}

engine::Task<void> PopupUI_CharacterChoose::SetupWorkState() {
    const unsigned build = ++build_;
    listReady_ = false;
    if (ImageChoose) {
        ImageChoose->GetTransform().SetParent(&GetGameObject().GetTransform(), false);
        ImageChoose->SetActive(false);
    }
    for (auto& row : ElementCharacterChooses)
        if (row)
            PoolSystem::Recover(eBundle::ElementUI, row.Get());
    ElementCharacterChooses.clear();
    const std::vector<int> ids = CharacterRoster::Usable(MapManager::NowMapID());
    int working = 0;
    for (int id : ids) {
        TemplateCloneOption option;
        if (ScrollList && ScrollList->Content() != nullptr)
            option.Parent = &ScrollList->Content()->GetGameObject().GetTransform();
        auto* row = co_await PoolSystem::Get<ElementCharacterChoose>(
            eBundle::ElementUI, ElementCharacterChoose::TemplateName, option);
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, row);
            co_return;
        }
        row->SetaData(id, [this](ElementCharacterChoose& tapped) { OnCharacterChoose(tapped); });
        ElementCharacterChooses.emplace_back(row);
        if (row->WorkTypeNow() != eWorkType::None)
            ++working;
        if (id == CharacterWorkManager::CharacterID())
            Mark(*row);
    }
    const int listed = static_cast<int>(ids.size());
    if (TextWorkState) {
        TextWorkState->SetText(
            LocalizationManager::GetTranslation(LocalizationTable::UI, "WorkState_NoneCount",
                                                {std::to_string(listed - working), std::to_string(listed)}));
        if (engine::Transform* panel = TextWorkState->GetGameObject().GetTransform().Parent())
            panel->GetGameObject().SetActive(AppStateManager::Instance().NowPlayMode ==
                                             AppStateManager::PlayMode::Map);
    }
    listReady_ = true;
}

void PopupUI_CharacterChoose::Mark(ElementCharacterChoose& row) {
    if (!ImageChoose)
        return;
    ImageChoose->GetTransform().SetParent(&row.GetGameObject().GetTransform(), false);
    ImageChoose->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    ImageChoose->SetActive(true);
}

void PopupUI_CharacterChoose::OnCharacterChoose(ElementCharacterChoose& row) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Mark(row);
    CharacterWorkManager::SetCharacterID(row.CharID());
    if (UpdateCharacterEvent)
        UpdateCharacterEvent();
}

void PopupUI_CharacterChoose::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_CharacterChoose::HideEnd() {
    PopupUIBase::HideEnd();
    if (CloseCallback)
        CloseCallback();
}

void PopupUI_CharacterChoose::Awake() {
    for (auto* button : {ButtonX.Get(), ButtonBlock.Get()})
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}
