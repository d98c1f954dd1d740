/*
 * Fills a grid with one cell for each shown reward, opens the popup once the cells exist, then
 * reveals them one at a time. ShowReward stores the list and starts Open, which waits for
 * SetupElementAward before it calls the base Show. ShowAction plays the opening and walks the two
 * cell lists that the setup filled, so the setup has to come first. Both buttons and EscapeDo end
 * in ClickX, which is held back until the popup counts as shown, and HideEnd runs the stored
 * callback.
 */
#include "widgets/popups/PopupUI_Reward.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/popups/RewardStacks.h"

namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kRowSeconds = 0.1f;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

void PopupUI_Reward::ShowReward(std::vector<ItemValueStateData> rewards, std::function<void()> hideCallBack) {
    SetStatus(eUIStatus::Wait);
    HideCallBack = std::move(hideCallBack);
    // The list kept is the result of RewardStacks::Shown, not the raw argument, so the size test
    // in SetupElementAward counts the entries after that step.
    RewardList = RewardStacks::Shown(rewards);
    // The task is tied to Lifetime() because the lambda holds a plain this pointer across the
    // waits for the cells.
    engine::RunOwned(Lifetime(), [this]() { return Open(); }).Forget();
}

void PopupUI_Reward::ShowReward(ItemValueStateData reward, std::function<void()> hideCallBack) {
    ShowReward(std::vector<ItemValueStateData>{reward}, std::move(hideCallBack));
}

engine::Task<void> PopupUI_Reward::Open() {
    co_await SetupElementAward();
    PopupUIBase::Show();
}

// Cells from an earlier showing go back to PopupCells and both lists are emptied before new ones
// are taken; otherwise old rows would be revealed again among the new ones.
engine::Task<void> PopupUI_Reward::SetupElementAward() {
    for (auto& row : ElementMissionAward3s)
        PopupCells::Give(row.Get());
    for (auto& row : ElementMissionAward2s)
        PopupCells::Give(row.Get());
    ElementMissionAward3s.clear();
    ElementMissionAward2s.clear();
    // A lone reward is drawn at one and a half times its size; two or more keep scale 1.
    const float scale = RewardList.size() == 1 ? 1.5f : 1.0f;
    const engine::Vector3 size{scale, scale, scale};
    // Works on a copy, since the loop suspends at each Take and another ShowReward could replace
    // RewardList in the meantime.
    const std::vector<ItemValueStateData> rewards = RewardList;
    for (const ItemValueStateData& reward : rewards) {
        // ID 3 goes to the name cell, which receives the whole item; other IDs go to the count
        // cell with ID and count alone.
        if (reward.ID == 3) {
            auto* row = co_await PopupCells::Take<ElementMissionAward2>("ElementMissionAward2",
                                                                        RectTransformRewardGroup.Get());
            row->SetData_Item(reward);
            // The name row fades in with the others.
            if (row->CanvasGroupThis)
                row->CanvasGroupThis->SetAlpha(0.0f);
            row->GetGameObject().GetTransform().SetLocalScale(size);
            ElementMissionAward2s.push_back(row);
        } else {
            auto* row = co_await PopupCells::Take<ElementMissionAward3>("ElementMissionAward3",
                                                                        RectTransformRewardGroup.Get());
            row->SetData(reward.ID, reward.Cnt);
            row->GetGameObject().GetTransform().SetLocalScale(size);
            ElementMissionAward3s.push_back(row);
        }
    }
}

// The status stays at Wait for the whole reveal. With three count rows and one name row that is
// 0.15 + 4 * 0.1 + 0.5 = 1.05 s before a click can close the popup.
engine::Task<void> PopupUI_Reward::ShowAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kOpenSeconds);
    }
    if (engine::RectTransform* content = RectTransformPopupGroup()) {
        content->SetLocalScale(StartScale());
        engine::TransformTween::Scale(content->GetGameObject(), ToScale(), kOpenSeconds);
    }
    // The fade and the scale are started without being awaited, so this delay has to last as long
    // as they do before the first row appears.
    co_await engine::DelaySeconds(kOpenSeconds);
    // Both loops walk copies because a new setup may clear the member lists during a delay. A cell
    // that is gone is skipped but still takes its 0.1 s.
    const std::vector<engine::ObjRef<ElementMissionAward3>> countRows = ElementMissionAward3s;
    for (const auto& row : countRows) {
        if (ElementMissionAward3* cell = row.Get())
            cell->Show();
        co_await engine::DelaySeconds(kRowSeconds);
    }
    const std::vector<engine::ObjRef<ElementMissionAward2>> nameRows = ElementMissionAward2s;
    for (const auto& row : nameRows) {
        if (ElementMissionAward2* cell = row.Get())
            cell->Show();
        co_await engine::DelaySeconds(kRowSeconds);
    }
    co_await engine::DelaySeconds(kHoldSeconds);
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

void PopupUI_Reward::HideEnd() {
    PopupUIBase::HideEnd();
    // The local copy keeps the function alive while it runs, even if it calls ShowReward on this
    // popup and so replaces HideCallBack.
    std::function<void()> callback = HideCallBack;
    if (callback)
        callback();
}

void PopupUI_Reward::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_Reward::Awake() {
    for (auto* button : {ButtonX.Get(), ButtonConfirm.Get()}) {
        if (button != nullptr)
            clicks_.push_back(button->OnClick().Connect([this] { ClickX(); }, Lifetime()));
    }
}

void PopupUI_Reward::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Reward", [](engine::GameObject& root) {
            const engine::Vector2 size{1240.0f, 720.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            // The rays first, so the ribbon's title lies over them.
            RewardPopupLayout::Rays(group, {0.0f, 40.0f}, 620.0f);
            engine::ui::Text& title = RewardPopupLayout::Ribbon(group, {0.0f, 330.0f}, 760.0f);
            LocalizedText::Attach(title, "UI", "RewardTitle");
            engine::GameObject& rows = engine::GameObject::CreateUI("RectTransformRewardGroup", &group);
            rows.GetRectTransform()->SetAnchoredPosition({0.0f, 40.0f});
            rows.GetRectTransform()->SetSizeDelta({1100.0f, 440.0f});
            auto& grid = rows.AddComponent<engine::ui::GridLayoutGroup>();
            grid.SetCellSize({150.0f, 190.0f});
            // Five columns take 5 * 150 + 4 * 60 = 990 of the 1100 width, and two rows take 2 *
            // 190 + 30 = 410 of the 440 height; a third row would need 630 and stand out of the
            // area.
            grid.SetSpacing({60.0f, 30.0f});
            grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(5);
            grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            auto& confirm =
                PopupLayout::CaptionButton(group, "ButtonConfirm", {0.0f, -280.0f}, {320.0f, 96.0f},
                                           PopupLayout::ConfirmColor, "UI", "Confirm");
            auto& close = PopupLayout::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_Reward>();
            popup.ButtonX = close;
            popup.ButtonConfirm = confirm;
            popup.RectTransformRewardGroup = rows.GetRectTransform();
        });
}
