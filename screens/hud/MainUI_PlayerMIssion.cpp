/*
 * Builds one pooled row per achievement, grouped by mission type, and keeps the order and finished
 * count current as rewards change state. Init creates and sorts the rows once, then subscribes to
 * state changes; InitSet wires the tabs and the back button. Tab numbers and mission types differ,
 * so taps and events go through TypeOfTab before the count is written. Rows is indexed by type,
 * not by tab.
 */
#include "screens/hud/MainUI_PlayerMIssion.h"

#include <exception>
#include <utility>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/localization/TextPlaceholders.h"
#include "core/pool/PoolSystem.h"
#include "core/services/CoreServices.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "widgets/screen/GroupPageSideArea.h"

namespace {

// Claimable 0, in progress 1, claimed 2.
int SortRank(const ElementPlayerMIssionProgress& row) {
    switch (row.playerMissionRewardData.RewardState) {
        case PlayerMissionRewardData::RewardState_Finish:
            return 0;
        case PlayerMissionRewardData::RewardState_Progress:
            return 1;
        default:
            return 2;
    }
}

// Compares by state first and by table position within a state. A claimable row at index 5 comes
// before one in progress at index 0, and two claimable rows keep their table order.
bool Before(const ElementPlayerMIssionProgress& a, const ElementPlayerMIssionProgress& b) {
    const int rankA = SortRank(a);
    const int rankB = SortRank(b);
    if (rankA != rankB)
        return rankA < rankB;
    return TableManager::AchievementTable.GetDataIndex(a.AchievementID) <
           TableManager::AchievementTable.GetDataIndex(b.AchievementID);
}

}  // namespace

engine::Task<void> MainUI_PlayerMIssion::Init(UIStation& station) {
    co_await MainView::Init(station);
    if (built_)
        co_return;
    // Set before the first row is awaited, so another Init call arriving during the build does not
    // add the rows twice.
    built_ = true;
    for (int type = 0; type < MissionTypes; ++type) {
        for (const std::string& id : TableManager::AchievementTable.GetListID_MissionType(type)) {
            TemplateCloneOption option;
            option.Parent = RectTransformContents[static_cast<size_t>(type)].Get();
            ElementPlayerMIssionProgress* row = nullptr;
            try {
                row = co_await PoolSystem::Get<ElementPlayerMIssionProgress>(
                    eBundle::ElementUI, ElementPlayerMIssionProgress::TemplateName, option);
            } catch (const std::exception& error) {
                // A failed row ends the whole build: the current list stays unsorted, later types
                // get no rows, and neither the count nor the subscription below is reached. As
                // built_ stays set, a later Init does not try again.
                engine::Log::Error(std::string("MainUI_PlayerMIssion: no mission row (") + error.what() +
                                   ")");
                co_return;
            }
            row->SetData(id);
            Rows[static_cast<size_t>(type)].emplace_back(row);
        }
        SortGetRewardAchievement(Rows[static_cast<size_t>(type)]);
    }
    // Type 1 is what tab 0 shows, since TypeOfTab(0) is 1.
    MathFinishCount(1);
    connections_.emplace_back(PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
        [this](const std::string& id) { OnPlayerMissionRewardStateChange(id); }, Lifetime()));
}

void MainUI_PlayerMIssion::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    if (GroupPageSideArea* tabs = groupPageSideArea.Get()) {
        tabs->TabClicked = [this](int tab) { ClickTab(tab); };
        tabs->PageSideInit();
        if (tabs->ButtonBack)
            connections_.emplace_back(
                tabs->ButtonBack->OnClick().Connect([this] { ClickBack(); }, Lifetime()));
    }
}

void MainUI_PlayerMIssion::Show(std::function<void()> CloseAfterEventCallback,
                                std::function<void()> CloseBeforeCallback) {
    // Ignored unless hidden, so a second call can't replace the close callbacks of a screen
    // already open.
    if (!IsHide())
        return;
    CloseAfterEvent = std::move(CloseAfterEventCallback);
    CloseBeforeEvent = std::move(CloseBeforeCallback);
    ShowAction();
}

void MainUI_PlayerMIssion::ClickBack() {
    // Also reached through EscapeDo. The check keeps a repeated press from playing the sound or
    // starting the hide again once the screen is no longer shown.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}

void MainUI_PlayerMIssion::ClickTab(int tab) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (GroupPageSideArea* tabs = groupPageSideArea.Get()) {
        tabs->OnPageOption(tab);
        // The page list has its own length, so it is checked apart from MissionTypes. The scroll
        // view has to be pointed at the new page, or it would go on scrolling the previous one.
        if (tab >= 0 && static_cast<size_t>(tab) < tabs->PageSideOption.size() && ScrollViewMission) {
            if (engine::GameObject* page = tabs->PageSideOption[static_cast<size_t>(tab)].PageObj.Get())
                ScrollViewMission->SetContent(page->GetRectTransform());
        }
    }
    if (tab >= 0 && tab < MissionTypes)
        MathFinishCount(TypeOfTab(tab));
}

void MainUI_PlayerMIssion::FadeIn(int milliseconds) {
    engine::RunOwned(Lifetime(), [milliseconds]() -> engine::Task<void> {
        CoreServices::LoadingPopup()->Show();
        co_await engine::Delay(milliseconds);
        CoreServices::LoadingPopup()->Hide();
    }).Forget();
}

void MainUI_PlayerMIssion::MathFinishCount(int missionType) {
    const std::vector<std::string> ids = TableManager::AchievementTable.GetListID_MissionType(missionType);
    int finished = 0;
    for (const std::string& id : ids) {
        // Everything except in progress counts as finished. Five missions with two in progress
        // give "3/5".
        if (ElementPlayerMIssionProgress::RewardData(id).RewardState !=
            PlayerMissionRewardData::RewardState_Progress)
            ++finished;
    }
    if (TextFinishCount)
        TextFinishCount->SetText(TextPlaceholders::Fill(
            FinishCountFormat, {std::to_string(finished), std::to_string(ids.size())}));
}

void MainUI_PlayerMIssion::OnPlayerMissionRewardStateChange(const std::string& achievementID) {
    const AchievementData* row = TableManager::AchievementTable.GetData(achievementID);
    // Unknown IDs and types outside the array are dropped, because the type indexes Rows below.
    if (row == nullptr || row->Missiontype < 0 || row->Missiontype >= MissionTypes)
        return;
    const int state = ElementPlayerMIssionProgress::RewardData(achievementID).RewardState;
    const int openType = groupPageSideArea ? TypeOfTab(groupPageSideArea->PageId) : 1;
    // Only a newly claimable mission of the open type raises the visible count. Claiming leaves it
    // unchanged, as both states count as finished.
    if (state == PlayerMissionRewardData::RewardState_Finish && row->Missiontype == openType)
        MathFinishCount(openType);
    // A claimed row moves behind the others. A row that has just become claimable keeps its place
    // until its list is next sorted.
    if (state == PlayerMissionRewardData::RewardState_GetReward)
        SortGetRewardAchievement(Rows[static_cast<size_t>(row->Missiontype)]);
}

void MainUI_PlayerMIssion::SortGetRewardAchievement(
    std::vector<engine::ObjRef<ElementPlayerMIssionProgress>>& rows) {
    // Insertion sort: ranks 2, 1, 0 become 1, 2, 0 and then 0, 1, 2. Empty and single-row lists
    // skip the loop, and an unset handle stops a row from moving past it.
    for (size_t i = 1; i < rows.size(); ++i) {
        for (size_t j = i; j > 0 && rows[j] && rows[j - 1] && Before(*rows[j], *rows[j - 1]); --j)
            std::swap(rows[j], rows[j - 1]);
    }
    for (const engine::ObjRef<ElementPlayerMIssionProgress>& row : rows) {
        if (row)
            row->GetGameObject().SetAsLastSibling();
    }
}
