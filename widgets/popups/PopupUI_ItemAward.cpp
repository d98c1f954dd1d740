/*
 * Lists awarded item stacks in a scrolling grid whose cells are taken from PopupCells and given
 * back to it. Show keeps the list, opens the popup and starts SetupScreen, which returns the old
 * cells, sizes the scroll content and then takes the new cells one by one, awaiting each. Since a
 * second Show can come during those awaits, a generation counter tells the older run to stop.
 * LineCount and LinePitch tie the cell count, the content height and the grid of the template
 * together.
 */
#include "widgets/popups/PopupUI_ItemAward.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/popups/RewardStacks.h"

int PopupUI_ItemAward::CellCount(int stacks) {
    if (stacks <= 0)
        return 0;
    // Integer division drops the part line and one whole line is added back: 7 stacks give 1 * 5 +
    // 5 = 10 cells, while 10 stacks divide evenly and stay 10.
    return stacks % LineCount == 0 ? stacks : (stacks / LineCount) * LineCount + LineCount;
}

void PopupUI_ItemAward::Show(std::vector<ItemValueStateData> awardList) {
    // Stored before the task starts, because SetupScreen takes no argument and reads AwardList.
    AwardList = RewardStacks::Shown(awardList);
    PopupUIBase::Show();
    engine::RunOwned(Lifetime(), [this] { return SetupScreen(); }).Forget();
}

engine::Task<void> PopupUI_ItemAward::SetupScreen() {
    // Each run takes the next number; a run that wakes from an await and finds another number
    // there has been replaced.
    const int generation = ++generation_;
    for (auto& cell : ElementMissionAwards)
        PopupCells::Give(cell.Get());
    ElementMissionAwards.clear();
    // A copy, since a later Show may replace AwardList while this run is suspended.
    const std::vector<ItemValueStateData> awards = AwardList;
    const int cells = CellCount(static_cast<int>(awards.size()));
    engine::ui::ScrollRect* scroll = ScrollRectAward.Get();
    if (scroll != nullptr) {
        if (engine::RectTransform* content = scroll->Content()) {
            const engine::Vector2 size = content->SizeDelta();
            // Whole lines times the pitch: 10 cells are 2 lines, so 2 * 186 = 372 high. The width
            // is left as the template set it.
            content->SetSizeDelta({size.x, LinePitch * static_cast<float>(cells / LineCount)});
            // Back to the top, as the grid may still be scrolled from an earlier opening.
            content->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    for (int i = 0; i < cells; ++i) {
        ElementMissionAward2* cell = nullptr;
        // A cell that fails to load ends the loop with a warning; the cells built so far stay, and
        // the view below still gets its height.
        try {
            cell = co_await CloneElementMissionAward();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("PopupUI_ItemAward: ") + error.what());
            break;
        }
        // A later Show builds its own cells.
        if (generation != generation_)
            co_return;
        // With 7 stacks in 10 cells, indexes 0 to 6 carry data and 7 to 9 are switched off. Both
        // branches set the active state, so it does not matter how a cell arrives.
        if (i < static_cast<int>(awards.size())) {
            cell->GetGameObject().SetActive(true);
            cell->SetData_Item(awards[static_cast<size_t>(i)]);
        } else {
            cell->GetGameObject().SetActive(false);
        }
    }
    if (scroll != nullptr) {
        engine::RectTransform* view = scroll->GetGameObject().GetRectTransform();
        const engine::Vector2 size = view->SizeDelta();
        // Goes by cells, not stacks: 5 stacks keep one line at 220, 6 stacks round up to 10 cells
        // and get 366. More lines than two are reached by scrolling.
        view->SetSizeDelta({size.x, cells >= LineCount + 1 ? TwoLineHeight : OneLineHeight});
    }
}

engine::Task<ElementMissionAward2*> PopupUI_ItemAward::CloneElementMissionAward() {
    engine::ui::ScrollRect* scroll = ScrollRectAward.Get();
    auto* cell = co_await PopupCells::Take<ElementMissionAward2>(
        "ElementMissionAward2", scroll != nullptr ? scroll->Content() : nullptr);
    // Recorded here rather than by the caller, so that a later SetupScreen finds the cell and
    // gives it back.
    ElementMissionAwards.push_back(cell);
    co_return cell;
}

void PopupUI_ItemAward::ClickX() {
    // The close button and EscapeDo both end here; neither does anything unless the popup is in
    // its shown state.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_ItemAward::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_ItemAward::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_ItemAward", [](engine::GameObject& root) {
            const engine::Vector2 size{1120.0f, 640.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            LocalizedText::Attach(RewardPopupLayout::Ribbon(group, {0.0f, 290.0f}, 760.0f), "UI",
                                  "ItemAwardTitle");
            engine::GameObject& view = engine::GameObject::CreateUI("ScrollRectAward", &group);
            // Grows downwards from under the ribbon.
            view.GetRectTransform()->SetPivot({0.5f, 1.0f});
            view.GetRectTransform()->SetAnchoredPosition({0.0f, 190.0f});
            view.GetRectTransform()->SetSizeDelta({960.0f, OneLineHeight});
            view.AddComponent<engine::ui::Image>().SetColor({0.06f, 0.08f, 0.13f, 0.6f});
            view.AddComponent<engine::ui::RectMask2D>();
            auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
            engine::GameObject& content = engine::GameObject::CreateUI("Content", &view);
            engine::RectTransform* rect = content.GetRectTransform();
            // Stretched along the top edge of the view, so a width of 0 means the full width of
            // the view, and the height is the only size SetupScreen has to set.
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
            grid.SetCellSize({150.0f, 180.0f});
            // The vertical gap is 186 - 180 = 6, so cell and gap together make one LinePitch, the
            // figure SetupScreen multiplies. A new cell height must be changed here too. Across, 5
            // * 150 + 4 * 40 = 910 fits the view's 960.
            grid.SetSpacing({40.0f, LinePitch - 180.0f});
            grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(LineCount);
            grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
            scroll.SetContent(rect);
            scroll.SetHorizontal(false);
            scroll.SetVertical(true);
            auto& popup = root.AddComponent<PopupUI_ItemAward>();
            popup.ScrollRectAward = scroll;
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
