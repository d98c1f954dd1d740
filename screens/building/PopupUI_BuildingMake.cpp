/*
 * Runs the production popup on a cloned building record. Show clones it, starts the countdown over
 * the clone and fills two lists of pooled rows in coroutines, which generation_ makes outdated
 * when the popup opens again. The rows call back into MakeProduct, GetRewardItem,
 * AddBuildingMakeProgress and the skip methods, which change the clone, hand a matching call to
 * the production manager and redraw. When the countdown ends, OnCDFinish advances the clone and
 * restarts the countdown. Hide disconnects the countdown and runs DoAllEventList for the building.
 */
#include "screens/building/PopupUI_BuildingMake.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "data/map/BuildingSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/IBuildingMapObjects.h"
#include "screens/building/ProductRows.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/templates/CellTemplates.h"

// The clone must be filled before Init, because the countdown is set up from it. The handlers are
// connected after Init, so they hear only what the countdown raises from then on.
void PopupUI_BuildingMake::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    TempBuildingValueStateData = building.Record().Clone();
    ItemManager_Fake::TempData(building.MapID);
    CDSystem_BuildingMake_Fake.Init(TempBuildingValueStateData);
    stateChange_ = CDSystem_BuildingMake_Fake.OnCDStateChange.Connect(
        [this](CDSystem&) {
            SetupHead();
            RefreshBuildingMakeProgress();
        },
        Lifetime());
    // A time change only rewrites the remaining seconds, while a state change redraws the head and
    // every queue row.
    timeChange_ =
        CDSystem_BuildingMake_Fake.OnCDTimeChange.Connect([this](CDSystem&) { ShowTimes(); }, Lifetime());
    finish_ = CDSystem_BuildingMake_Fake.OnCDFinish.Connect([this](CDSystem&) { OnCDFinish(); }, Lifetime());
    BuildingPopupBase::ShowBuildingPicture(ImageBuilding, building.BuildingType);
    // The lists are filled from scratch; a newer opening drops what an older one was still making.
    const int generation = ++generation_;
    // The two lists load independently and may finish in either order. Both paths end with
    // RefreshBuildingMakeProgress and ShowTimes, so the later one leaves the rows current.
    engine::RunOwned(Lifetime(), [this, generation] { return ShowProgressList(generation); }).Forget();
    engine::RunOwned(Lifetime(), [this, generation] { return OpenRest(generation); }).Forget();
}

// The first product can be selected only when its row exists, so this waits for the whole product
// list. ShowProductList also returns quietly when it is outdated, which is why the generation is
// compared again here before anything is selected.
engine::Task<void> PopupUI_BuildingMake::OpenRest(int generation) {
    co_await ShowProductList(generation);
    if (generation != generation_)
        co_return;
    // An empty list selects nothing.
    if (ProductIDList.empty())
        SetupSelect(-1, -1);
    else
        SetupSelect(ProductIDList.front(), 0);
    RefreshBuildingMakeProgress();
    ShowTimes();
}

// Fills ElementBuildingMakes and ProductIDList in step: entry i of one belongs to entry i of the
// other. The old rows go back to the pool before the lists are cleared, as the lists are what this
// popup finds them by.
engine::Task<void> PopupUI_BuildingMake::ShowProductList(int generation) {
    for (auto& row : ElementBuildingMakes)
        PopupCells::Give(row.Get());
    ElementBuildingMakes.clear();
    ProductIDList.clear();
    if (!Building())
        co_return;
    for (int productID : ProductRows::ProductIDList(Building()->MapID, Building()->BuildingType)) {
        auto* row = co_await PopupCells::Take<ElementBuildingMake>(ElementBuildingMake::TemplateName,
                                                                   ScrollViewMake.Get());
        // The popup was opened again during the wait. This row is in no list yet, so it has to be
        // given back here or nobody would return it.
        if (generation != generation_) {
            PopupCells::Give(row);
            co_return;
        }
        // The size before the push is the row's own index: 0 for the first row, 1 for the second.
        // SetupSelect uses the same numbering.
        row->SetData(productID, *this, static_cast<int>(ProductIDList.size()));
        ElementBuildingMakes.push_back(row);
        ProductIDList.push_back(productID);
    }
}

engine::Task<void> PopupUI_BuildingMake::ShowProgressList(int generation) {
    for (auto& row : ElementBuildingMakePrpgresses)
        PopupCells::Give(row.Get());
    ElementBuildingMakePrpgresses.clear();
    const int space = TempBuildingValueStateData.BuildingMakeStateData.ProductSpace;
    // One row more than the places owned is shown while the limit is not reached. With a limit of
    // 6, a space of 4 gives five rows, indexes 0 to 4, and a space of 6 gives six.
    const int count = space + (space < BuildingSetting::Make_MaxSpace ? 1 : 0);
    for (int index = 0; index < count; ++index) {
        auto* row = co_await PopupCells::Take<ElementBuildingMakePrpgress>(
            ElementBuildingMakePrpgress::TemplateName, ScrollViewProgress.Get());
        if (generation != generation_) {
            PopupCells::Give(row);
            co_return;
        }
        row->SetData(*this, index);
        ElementBuildingMakePrpgresses.push_back(row);
    }
    // OpenRest may have refreshed and timed the rows before these existed, so both steps are done
    // again for the full list.
    RefreshBuildingMakeProgress();
    ShowTimes();
}

void PopupUI_BuildingMake::RefreshBuildingMakeProgress() {
    for (auto& row : ElementBuildingMakePrpgresses)
        if (row)
            row->RefreshData();
}

// Only a row in the Making state gets the countdown; waiting and finished rows are left as they
// are. The remaining time is read once, so all rows updated in a pass show the same value.
void PopupUI_BuildingMake::ShowTimes() {
    const int remain = CDSystem_BuildingMake_Fake.RemainSecond();
    for (auto& row : ElementBuildingMakePrpgresses)
        if (row && row->State == eBuildingMakeProgressState::Making)
            row->ShowTime(remain);
}

// Every row is told the chosen index, not just the chosen row, so the one selected before can drop
// its mark. Rows are numbered from 0, so an index of -1 belongs to none of them.
void PopupUI_BuildingMake::SetupSelect(int productID, int index) {
    if (ElementBuildingMakeDetail)
        ElementBuildingMakeDetail->SetData(productID);
    for (auto& row : ElementBuildingMakes)
        if (row)
            row->ShowSelect(index);
}

// Finished products keep their places until GetRewardItem clears them. One running, two waiting
// and one finished product take four places, so a queue with a space of 4 accepts nothing more
// until the reward is collected.
int PopupUI_BuildingMake::OccupiedPlaces() const {
    const BuildingMakeValueValueStateData& queue = TempBuildingValueStateData.BuildingMakeStateData;
    return (queue.BuildingProductProgress.ProductID != BuildingMakeManagerBase::NoneProduct ? 1 : 0) +
           static_cast<int>(queue.FinishProductList.size() + queue.WaitProductList.size());
}

bool PopupUI_BuildingMake::IsQueueFull() const {
    // The comparison is >= so that a record holding more products than places also counts as full.
    return OccupiedPlaces() >= TempBuildingValueStateData.BuildingMakeStateData.ProductSpace;
}

// Has to follow each change of the queue, its end time or its space, before the rows are redrawn;
// the actions below all keep that order.
void PopupUI_BuildingMake::CheckState() {
    BuildingMakeManagerBase::CheckState(TempBuildingValueStateData);
}

void PopupUI_BuildingMake::MathFakeFinish() {
    // AdvanceProgress reports whether anything changed. If nothing did, the state check and the
    // redraw are skipped.
    if (!BuildingMakeManagerBase::AdvanceProgress(TempBuildingValueStateData, engine::DateTime::UtcNow()))
        return;
    CheckState();
    RefreshBuildingMakeProgress();
}

void PopupUI_BuildingMake::OnCDFinish() {
    // The clone is advanced first, so that CheckShowTime sees the queue as it stands after the
    // finish, with the next product already running if one was waiting.
    MathFakeFinish();
    for (auto& row : ElementBuildingMakePrpgresses)
        if (row)
            row->CheckShowTime();
    engine::RunOwned(Lifetime(), [this] { return RestartCountdown(); }).Forget();
}

// Starts the countdown for the product that is running now. The popup may be closed during the
// delay, hence the IsHide check, and the end time is read after the wait, so a change made
// meanwhile is taken into account.
engine::Task<void> PopupUI_BuildingMake::RestartCountdown() {
    co_await engine::Delay(100);
    if (IsHide())
        co_return;
    CDSystem_BuildingMake_Fake.SetCD(
        TempBuildingValueStateData.BuildingMakeStateData.BuildingProductProgress.EndTime);
    ShowTimes();
}

// A full queue or an unknown product ends the call before anything is changed, so no cost is taken
// and no event reaches the manager.
void PopupUI_BuildingMake::MakeProduct(int productID) {
    if (!Building() || IsQueueFull())
        return;
    const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID);
    if (row == nullptr)
        return;
    BuildingMakeValueValueStateData& queue = TempBuildingValueStateData.BuildingMakeStateData;
    BuildingProductProgress& running = queue.BuildingProductProgress;
    if (running.ProductID != BuildingMakeManagerBase::NoneProduct) {
        // A waiting product is stored as its ID only. It has no times yet, because its start
        // depends on when the products before it end.
        queue.WaitProductList.push_back(productID);
    } else {
        const engine::DateTime now = engine::DateTime::UtcNow();
        running.ProductID = productID;
        running.StartTime = now;
        // With an empty production slot the product starts at once. A duration of 600 seconds
        // started at 12:00:00 ends at 12:10:00, and the countdown is set to that same end.
        running.EndTime = now.AddSeconds(ProductRows::DurationSeconds(*row));
        CDSystem_BuildingMake_Fake.SetCD(running.EndTime);
    }
    CheckState();
    for (const ItemValueStateData& cost : ProductRows::CostPairs(*row))
        if (cost.ID != -1)
            ItemManager_Fake::ReduceItem(cost);
    IslandGameAPI::BuildingMakeManager()->MakeProduct(Building()->MapID, Building()->BuildingID, productID);
    RefreshBuildingMakeProgress();
    ShowTimes();
}

void PopupUI_BuildingMake::GetRewardItem() {
    if (!Building())
        return;
    BuildingMakeValueValueStateData& queue = TempBuildingValueStateData.BuildingMakeStateData;
    // Rewards go to the preview inventory only. An ID without a table row adds nothing, yet it is
    // removed from the list with the others.
    for (int productID : queue.FinishProductList)
        if (const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(productID))
            ItemManager_Fake::AddItem(ItemValueStateData(row->Reward_Item_Id, row->Reward_Item_Count));
    // Clearing the list frees the places. With a space of 4 holding two finished, one running and
    // one waiting product, two new products fit afterwards.
    queue.FinishProductList.clear();
    CheckState();
    IslandGameAPI::BuildingMakeManager()->GetReward(Building()->MapID, Building()->BuildingID);
    RefreshBuildingMakeProgress();
}

void PopupUI_BuildingMake::AddBuildingMakeProgress() {
    if (!Building())
        return;
    // This is a reference into the clone, so the increment below changes the record itself and the
    // second comparison with the limit sees the new value.
    int& space = TempBuildingValueStateData.BuildingMakeStateData.ProductSpace;
    if (space >= BuildingSetting::Make_MaxSpace)
        return;
    space += 1;
    CheckState();
    // The former extra row turns into a real place through the refresh, so only a new extra row is
    // needed, and none at the limit. With a limit of 6, going from 4 to 5 adds the sixth row and
    // going from 5 to 6 adds nothing.
    if (space < BuildingSetting::Make_MaxSpace) {
        const int generation = generation_;
        engine::RunOwned(Lifetime(), [this, generation]() -> engine::Task<void> {
            auto* row = co_await PopupCells::Take<ElementBuildingMakePrpgress>(
                ElementBuildingMakePrpgress::TemplateName, ScrollViewProgress.Get());
            if (generation != generation_) {
                PopupCells::Give(row);
                co_return;
            }
            // The index is taken after the wait, not before it. Two quick expansions therefore get
            // successive indexes, whichever row arrives first.
            row->SetData(*this, static_cast<int>(ElementBuildingMakePrpgresses.size()));
            ElementBuildingMakePrpgresses.push_back(row);
            RefreshBuildingMakeProgress();
        }).Forget();
    }
    IslandGameAPI::BuildingMakeManager()->ExpandSpace(Building()->MapID, Building()->BuildingID);
    RefreshBuildingMakeProgress();
}

// Only the end time moves here; taking the product out of the running slot is left to
// MathFakeFinish.
void PopupUI_BuildingMake::SkipProgress_Gem() {
    if (!Building())
        return;
    TempBuildingValueStateData.BuildingMakeStateData.BuildingProductProgress.EndTime =
        engine::DateTime::UtcNow();
    CheckState();
    IslandGameAPI::BuildingMakeManager()->SkipGem(Building()->MapID, Building()->BuildingID);
    RefreshBuildingMakeProgress();
    // The countdown is skipped last, so that a finish raised by it meets a clone whose end time
    // has already passed.
    CDSystem_BuildingMake_Fake.SkipCD();
}

// Takes up to one hour off the running product, never moving the end before now. At 12:00 an end
// of 14:30 becomes 13:30, while an end of 12:40 becomes 12:00.
void PopupUI_BuildingMake::SkipOneHour() {
    BuildingProductProgress& running =
        TempBuildingValueStateData.BuildingMakeStateData.BuildingProductProgress;
    const engine::DateTime now = engine::DateTime::UtcNow();
    const engine::DateTime old = running.EndTime;
    running.EndTime = std::max(now, old.AddHours(-1));
    CheckState();
    RefreshBuildingMakeProgress();
    // The countdown is shortened by what was really taken off: 40 minutes in the second case, not
    // the full hour. Otherwise it would drift from the clone's end time.
    CDSystem_BuildingMake_Fake.SkipCD((old - running.EndTime).Ticks());
}

void PopupUI_BuildingMake::SkipProgress_Ticket() {
    if (!Building())
        return;
    IslandGameAPI::BuildingMakeManager()->SkipTicket(Building()->MapID, Building()->BuildingID);
    SkipOneHour();
}

void PopupUI_BuildingMake::SkipProgress_Ads() {
    if (!Building())
        return;
    // The day's count is the replay's to raise; the dialog counts this queued skip meanwhile.
    IslandGameAPI::BuildingMakeManager()->SkipAds(Building()->MapID, Building()->BuildingID);
    SkipOneHour();
}

void PopupUI_BuildingMake::Hide() {
    // The countdown's handlers are cut before the popup hides, so its ticks no longer redraw rows
    // of a closed popup.
    stateChange_.Disconnect();
    timeChange_.Disconnect();
    finish_.Disconnect();
    BuildingPopupBase::Hide();
    if (Building()) {
        // The reference is copied, because the batch is still running after the popup has closed
        // and must stay with this building even if another is opened.
        const BuildingRef building = *Building();
        engine::RunOwned(Lifetime(), [this, building] { return DoAllEventList(building, false); }).Forget();
    }
}

// Runs the queued events of one building. A failure hands Fail a retry that calls this again for
// the same building with isRepeatApi set, and the map object is refreshed only after a success.
engine::Task<void> PopupUI_BuildingMake::DoAllEventList(BuildingRef building, bool isRepeatApi) {
    const ServerAPIResult result = co_await IslandGameAPI::BuildingMakeManager()->DoAllEventList(
        building.MapID, building.BuildingID, isRepeatApi);
    if (!result.IsSuccess) {
        Fail(result, [this, building] {
            engine::RunOwned(Lifetime(), [this, building] {
                return DoAllEventList(building, true);
            }).Forget();
        });
        co_return;
    }
    BuildingMapObjects::Get()->RefreshBuilding(building);
}

void PopupUI_BuildingMake::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingMake", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingMake>();
            const engine::Vector2 size{1640.0f, 940.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            // The queue places, left to right.
            PopupLayout::Box(group, "ProgressBack", {0.0f, 250.0f}, {1560.0f, 230.0f},
                             {0.07f, 0.09f, 0.15f, 0.92f});
            engine::GameObject& progress = engine::GameObject::CreateUI("ScrollViewProgress", &group);
            progress.GetRectTransform()->SetAnchoredPosition({0.0f, 250.0f});
            progress.GetRectTransform()->SetSizeDelta({1540.0f, 210.0f});
            auto& slots = progress.AddComponent<engine::ui::HorizontalLayoutGroup>();
            slots.SetSpacing(12.0f);
            slots.SetChildAlignment(engine::TextAnchor::MiddleLeft);
            popup.ScrollViewProgress = progress.GetRectTransform();
            // The products, in rows.
            engine::GameObject& products = engine::GameObject::CreateUI("ScrollViewMake", &group);
            products.GetRectTransform()->SetAnchoredPosition({-260.0f, -190.0f});
            products.GetRectTransform()->SetSizeDelta({1040.0f, 580.0f});
            auto& grid = products.AddComponent<engine::ui::GridLayoutGroup>();
            // A row takes 104 units plus a gap of 8. Five rows need 552 of the 580 units in
            // height; a sixth would need 664.
            grid.SetCellSize({1020.0f, 104.0f});
            grid.SetSpacing({0.0f, 8.0f});
            grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(1);
            grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
            popup.ScrollViewMake = products.GetRectTransform();
            // The selected product.
            PopupLayout::Box(group, "DetailBack", {540.0f, -190.0f}, {480.0f, 580.0f},
                             {0.07f, 0.09f, 0.15f, 0.92f});
            // The box starts with an alpha of 0, so no blank rectangle is visible before a picture
            // is set.
            popup.ImageBuilding = PopupLayout::Box(group, "ImageBuilding", {540.0f, 0.0f}, {320.0f, 200.0f},
                                                   {1.0f, 1.0f, 1.0f, 0.0f});
            engine::GameObject& detail = engine::GameObject::CreateUI("ElementBuildingMakeDetail", &group);
            detail.GetRectTransform()->SetAnchoredPosition({540.0f, -280.0f});
            detail.GetRectTransform()->SetSizeDelta({460.0f, 360.0f});
            // The object is inactive while the panel is added and its fields are filled. Code that
            // runs on activation then finds every reference set.
            detail.SetActive(false);
            auto& panel = detail.AddComponent<::ElementBuildingMakeDetail>();
            panel.ElementItemFrame3 =
                &CellTemplates::ItemFrame3(detail, "ElementItemFrame3", {0.0f, 90.0f}, 130.0f);
            panel.TextName = PopupLayout::Label(detail, "TextName", {0.0f, -10.0f}, {440.0f, 50.0f}, 36,
                                                PopupLayout::TitleColor);
            panel.TextEffect =
                PopupLayout::Label(detail, "TextEffect", {0.0f, -110.0f}, {440.0f, 140.0f}, 28);
            detail.SetActive(true);
            popup.ElementBuildingMakeDetail = &panel;
        });
}
