/*
 * Shows a list of awards as a grid of pooled cells, filled up with empty cells to whole lines.
 * Show stores the list and starts SetupScreen, which returns the old cells to the pool and fetches
 * new ones one at a time, waiting for each. As a second Show can come during such a wait, build_
 * numbers the runs and an overtaken run gives up. ready_ turns true only when the latest run has
 * gone through all its cells.
 */
#include "screens/character/PopupUI_MissionAward.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "screens/character/CharacterLayout.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardStacks.h"
#include "widgets/screen/ScreenLayout.h"

// Rounds up to full lines. With five cells to a line, 7 awards give (7 + 4) / 5 = 2 lines, so 10
// cells; 5 awards give 5, and zero or less gives none.
int PopupUI_MissionAward::CellCount(int n) {
    if (n <= 0)
        return 0;
    return (n + LineCount - 1) / LineCount * LineCount;
}

void PopupUI_MissionAward::Show(std::vector<ItemValueStateData> awardList) {
    AwardList = RewardStacks::Shown(awardList);
    PopupUIBase::Show();
    engine::RunOwned(Lifetime(), [this] { return SetupScreen(); }).Forget();
}

engine::Task<void> PopupUI_MissionAward::SetupScreen() {
    const unsigned build = ++build_;
    ready_ = false;
    // The cells go back to the pool before the list is cleared, since the list holds the popup's
    // only references to them.
    for (auto& cell : ElementMissionAwards)
        if (cell)
            PoolSystem::Recover(eBundle::ElementUI, cell.Get());
    ElementMissionAwards.clear();
    const int count = CellCount(static_cast<int>(AwardList.size()));
    if (TextEmpty)
        TextEmpty->GetGameObject().SetActive(AwardList.empty());
    for (int i = 0; i < count; ++i) {
        TemplateCloneOption option;
        if (ScrollRectAward && ScrollRectAward->Content())
            option.Parent = &ScrollRectAward->Content()->GetGameObject().GetTransform();
        auto* cell = co_await PoolSystem::Get<ElementMissionAward2>(eBundle::ElementUI,
                                                                    "ElementMissionAward2", option);
        // A newer run has already emptied the list, and this cell was never added to it, so it
        // must be handed back here or nobody would return it.
        if (build != build_) {
            PoolSystem::Recover(eBundle::ElementUI, cell);
            co_return;
        }
        // A cell that could not be had is skipped together with its award; later awards keep their
        // own index.
        if (cell == nullptr)
            continue;
        ElementMissionAwards.emplace_back(cell);
        // Cells past the awards only complete the last line: with 7 awards, cells 7 to 9 are
        // empty.
        if (i >= static_cast<int>(AwardList.size()))
            cell->SetData_Empty();
        else
            cell->SetData_Item(AwardList[static_cast<size_t>(i)]);
    }
    ready_ = true;
}

void PopupUI_MissionAward::ClickX() {
    // Escape or a late click on a popup that is not shown must not play the sound.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_MissionAward::Awake() {
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

void PopupUI_MissionAward::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MissionAward", [](engine::GameObject& root) {
            const engine::Vector2 size{1000.0f, 720.0f};
            engine::GameObject& group = CharacterLayout::PopupFrame(root, size, "");
            auto& popup = root.AddComponent<PopupUI_MissionAward>();
            ScreenLayout::Caption(group, "TextTitle", {0.0f, 300.0f}, {800.0f, 64.0f}, 44, "UI",
                                  "MissionAward_Title", ScreenLayout::Title);
            // A cell as large as the found item's cell (its frame and its count below), five to a line.
            popup.ScrollRectAward =
                &PopupLayout::ScrollGrid(group, "ScrollRectAward", {0.0f, -40.0f}, {900.0f, 540.0f},
                                         LineCount, {170.0f, 210.0f}, {12.0f, 14.0f});
            popup.TextEmpty = &ScreenLayout::Caption(group, "TextEmpty", {0.0f, -40.0f}, {800.0f, 60.0f}, 34,
                                                     "UI", "MissionAward_Empty", ScreenLayout::Dim);
            // Hidden at first; SetupScreen shows it only when the list is empty.
            popup.TextEmpty->GetGameObject().SetActive(false);
            popup.ButtonX = &PopupLayout::CloseButton(group, size);
        });
}
