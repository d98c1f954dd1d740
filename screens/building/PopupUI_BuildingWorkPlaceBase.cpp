/*
 * Runs one crafting job of a building through its whole course: start, countdown, skip, finish and
 * collection. Show sets the countdown from the building's job record and listens to it; when it
 * ends, OnCDFinish leads to FinishAndCollect, then CheckRewardItem, Collect and RewardCall, which
 * opens the announcement popup. Make and skip raise the busy flag before their task starts, and
 * collecting_ does the same for the collection. Job() is read again after a manager call, since
 * the end time and state shown come from the record and not from the result.
 */
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"

#include <optional>
#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/save/model/EquipageValueStateData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "island/base/api/IslandGameAPI.h"
#include "screens/building/IBuildingMapObjects.h"
#include "screens/building/PopupUI_BuildingWorkPlaceFinish.h"
#include "screens/building/ProductRows.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/templates/CellLayout.h"
#include "widgets/templates/CellTemplates.h"

// Returns a reference into the building's record, or to one shared empty record when no building
// is open, so callers need no null check. The reference follows later changes of the record;
// whoever needs the old values across a call must copy them, as Collect does.
const BuildingWorkPlaceValueStateDate& PopupUI_BuildingWorkPlaceBase::Job() const {
    static const BuildingWorkPlaceValueStateDate none;
    return Building() ? Building()->Record().BuildingWorkPlaceStateDate : none;
}

// OpenFor comes first because Job() depends on the building it sets. The three countdown handlers
// are connected after SetCD, so once Hide has dropped the earlier ones, the first value of a new
// opening does not run them.
void PopupUI_BuildingWorkPlaceBase::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    collecting_ = false;
    const BuildingWorkPlaceValueStateDate& job = Job();
    // Only a job still recorded as cooling down gives its end time to the countdown. With no job,
    // or one already marked finished, MinValue is set, and the last step of Show decides about the
    // collection from the record alone.
    if (job.ProductID != -1 && job.CDState == eCDState::CoolDown)
        CDSystem_Make.SetCD(job.MakeEndTime);
    else
        CDSystem_Make.SetCD(engine::DateTime::MinValue());
    // Each opening takes the next number, and SetupPage compares it after its wait. If the first
    // opening is still loading with 1 when a second one sets 2, the first sees 1 != 2 and leaves
    // the selection to the second.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return SetupPage(generation); }).Forget();
    // The two page handlers do not switch each other off, so they are called as a pair with
    // opposite values. Each opening therefore starts on the make page, whichever page was open
    // before.
    OnTogglePageMakeValueChange(true);
    OnTogglePageReinforceValueChange(false);
    stateChange_ = CDSystem_Make.OnCDStateChange.Connect([this](CDSystem&) { SetupHead(); }, Lifetime());
    timeChange_ = CDSystem_Make.OnCDTimeChange.Connect(
        [this](CDSystem& cd) {
            if (ElementWorkPlaceMaking)
                ElementWorkPlaceMaking->OnCDTimeChange(cd);
        },
        Lifetime());
    finish_ = CDSystem_Make.OnCDFinish.Connect([this](CDSystem&) { OnCDFinish(); }, Lifetime());
    // A job whose end passed while nobody looked is marked finished first.
    if (job.ProductID != -1 && job.CDState == eCDState::CoolDown && !IsRunning())
        engine::RunOwned(Lifetime(), [this] { return FinishAndCollect(false); }).Forget();
    else
        CheckRewardItem();
}

// Fills the product list for the building's map and type, then picks the product to show in
// detail. Without a building or a make page it does nothing.
engine::Task<void> PopupUI_BuildingWorkPlaceBase::SetupPage(int generation) {
    if (!Building() || !PageWorkPlaceMake)
        co_return;
    std::vector<int> products = ProductRows::ProductIDList(Building()->MapID, Building()->BuildingType);
    co_await PageWorkPlaceMake->SetData(
        products, *this, [this](int productID, int index) { SelectProduct(productID, index); },
        [this](int productID) { MakeProduct(productID); });
    if (generation != generation_)
        co_return;
    // Read after the wait, so a job that began while the list was loading is still found. With
    // products {4, 7} and no job, 4 is selected; with a job on 7, 7 is selected. An empty list
    // passes -1 on to the detail element.
    const int running = Job().ProductID;
    if (running != -1)
        SelectProduct(running, -1);
    else
        SelectProduct(products.empty() ? -1 : products.front(), 0);
}

// The index is unused here; the parameter matches the callback that SetupPage hands to the list.
// The skip callbacks are passed anew with each selection.
void PopupUI_BuildingWorkPlaceBase::SelectProduct(int productID, int /*index*/) {
    if (ElementWorkPlaceMaking)
        ElementWorkPlaceMaking->SetData(
            productID, *this, [this] { GemSkip(); }, [this] { TicketSkip(); }, [this] { AdsSkip(); });
}

// The busy flag goes up before the task is started, so a second tap meets IsBusy() and returns. A
// running countdown also refuses a new job, as the building has one slot.
void PopupUI_BuildingWorkPlaceBase::MakeProduct(int productID) {
    if (!Building() || IsBusy() || IsRunning())
        return;
    SetBusy(true);
    engine::RunOwned(Lifetime(), [this, productID] { return DoMake(productID, false); }).Forget();
}

// Copies the building before the first wait, so the call, the map refresh and any repeat of the
// call's arguments do not depend on a reference held across it. MakesItems() picks the manager
// call: items for the kitchen, equipment for the other two kinds.
engine::Task<void> PopupUI_BuildingWorkPlaceBase::DoMake(int productID, bool isRepeatApi) {
    const BuildingRef building = *Building();
    auto manager = IslandGameAPI::BuildingWorkPlaceManager();
    const ServerAPIResult result =
        MakesItems()
            ? co_await manager->MakeItem(building.MapID, building.BuildingID, productID, isRepeatApi)
            : co_await manager->MakeEquipage(building.MapID, building.BuildingID, productID, isRepeatApi);
    if (!result.IsSuccess) {
        // The repeat enters DoMake directly with the same product and isRepeatApi true, so it does
        // not pass through the checks in MakeProduct again.
        Fail(result, [this, productID] {
            engine::RunOwned(Lifetime(), [this, productID] { return DoMake(productID, true); }).Forget();
        });
        co_return;
    }
    SetBusy(false);
    BuildingMapObjects::Get()->RefreshBuilding(building);
    // The countdown takes the new end time before SelectProduct, because the detail element is
    // handed this popup and can ask it for the running state.
    CDSystem_Make.SetCD(Job().MakeEndTime);
    SelectProduct(productID, -1);
    if (PageWorkPlaceMake)
        PageWorkPlaceMake->RefreshSelect();
}

void PopupUI_BuildingWorkPlaceBase::GemSkip() {
    if (IsBusy())
        return;
    SetBusy(true);
    engine::RunOwned(Lifetime(), [this] { return DoSkip(Skip::Gem, false); }).Forget();
}

// Like the other two skips, this takes the busy flag first, so of several quick taps on different
// skips just one request starts.
void PopupUI_BuildingWorkPlaceBase::TicketSkip() {
    if (IsBusy())
        return;
    SetBusy(true);
    engine::RunOwned(Lifetime(), [this] { return DoSkip(Skip::Ticket, false); }).Forget();
}

void PopupUI_BuildingWorkPlaceBase::AdsSkip() {
    if (IsBusy())
        return;
    SetBusy(true);
    engine::RunOwned(Lifetime(), [this] { return DoSkip(Skip::Ads, false); }).Forget();
}

// Sends the chosen skip and then follows whatever end time the record holds afterwards. It does
// not finish the job itself: that is left to the countdown's finish signal, so a skip and a normal
// wait end on the same path.
engine::Task<void> PopupUI_BuildingWorkPlaceBase::DoSkip(Skip skip, bool isRepeatApi) {
    if (!Building())
        co_return;
    const BuildingRef building = *Building();
    auto manager = IslandGameAPI::BuildingWorkPlaceManager();
    ServerAPIResult result;
    switch (skip) {
        case Skip::Gem:
            result = co_await manager->GemSkipMake(building.MapID, building.BuildingID, isRepeatApi);
            break;
        case Skip::Ticket:
            result = co_await manager->TicketSkipMake(building.MapID, building.BuildingID, isRepeatApi);
            break;
        case Skip::Ads:
            result = co_await manager->AdsSkipMake(building.MapID, building.BuildingID, isRepeatApi);
            break;
    }
    if (!result.IsSuccess) {
        Fail(result, [this, skip] {
            engine::RunOwned(Lifetime(), [this, skip] { return DoSkip(skip, true); }).Forget();
        });
        co_return;
    }
    SetBusy(false);
    BuildingMapObjects::Get()->RefreshBuilding(building);
    // UpdateCD moves the countdown already in progress, whereas DoMake uses SetCD for a new one.
    // If the record's end went from 12:30 to 12:10, 12:10 is what is passed here.
    CDSystem_Make.UpdateCD(Job().MakeEndTime);
}

// The list and the detail element are updated before the manager is asked, so the view does not
// wait for the answer. This part also runs when the map object owns the finish; FinishAndCollect
// then returns at once.
void PopupUI_BuildingWorkPlaceBase::OnCDFinish() {
    if (PageWorkPlaceMake)
        PageWorkPlaceMake->FindMakingProduct(Job().ProductID);
    if (ElementWorkPlaceMaking)
        ElementWorkPlaceMaking->CheckIsMaking();
    engine::RunOwned(Lifetime(), [this] { return FinishAndCollect(false); }).Forget();
}

// Marks the job finished through the manager and, on success, goes on to the collection. With
// MapOwnsFinish set it makes no call, so the job is not marked twice.
engine::Task<void> PopupUI_BuildingWorkPlaceBase::FinishAndCollect(bool isRepeatApi) {
    if (!Building() || MapOwnsFinish)
        co_return;
    const BuildingRef building = *Building();
    const ServerAPIResult result = co_await IslandGameAPI::BuildingWorkPlaceManager()->FinishMake(
        building.MapID, building.BuildingID, isRepeatApi);
    if (!result.IsSuccess) {
        Fail(result,
             [this] { engine::RunOwned(Lifetime(), [this] { return FinishAndCollect(true); }).Forget(); });
        co_return;
    }
    BuildingMapObjects::Get()->RefreshBuilding(building);
    if (PageWorkPlaceMake)
        PageWorkPlaceMake->RefreshSelect();
    // Must follow a successful FinishMake, because CheckRewardItem lets through only a record in
    // the Finish state.
    CheckRewardItem();
}

// Can be called at any time and more than once: it acts only on a job that exists, is marked
// Finish and has reached its end. With an end at 10:00:00 it does nothing at 09:59:59 and goes
// ahead at 10:00:00.
void PopupUI_BuildingWorkPlaceBase::CheckRewardItem() {
    const BuildingWorkPlaceValueStateDate& job = Job();
    if (collecting_ || job.ProductID == -1 || job.CDState != eCDState::Finish ||
        engine::DateTime::UtcNow() < job.MakeEndTime)
        return;
    // Raised before the delay in Collect, so further calls during those 0.25 s do not start a
    // second collection.
    collecting_ = true;
    // Not bound to this popup's opening: the collection and its announcement follow a close as well.
    engine::RunOwned(Lifetime(), [this] { return Collect(); }).Forget();
}

engine::Task<void> PopupUI_BuildingWorkPlaceBase::Collect() {
    co_await engine::DelaySeconds(0.25);
    // The building is looked up after the delay, as it may be gone by then. Lowering the flag lets
    // a later CheckRewardItem try again.
    if (!Building()) {
        collecting_ = false;
        co_return;
    }
    // Job() is copied into the by-value parameter here, before the collection replaces the record
    // that the announcement needs.
    co_await RewardCall(*Building(), Job(), false);
}

engine::Task<void> PopupUI_BuildingWorkPlaceBase::RewardCall(BuildingRef building,
                                                             BuildingWorkPlaceValueStateDate kept,
                                                             bool isRepeatApi) {
    auto manager = IslandGameAPI::BuildingWorkPlaceManager();
    const ServerAPIResult result =
        MakesItems() ? co_await manager->RewardMakeItem(building.MapID, building.BuildingID, isRepeatApi)
                     : co_await manager->RewardMakeEquipage(building.MapID, building.BuildingID, isRepeatApi);
    if (!result.IsSuccess) {
        // Still collecting until the repeat, with the first token, goes through.
        Fail(result, [this, building, kept] {
            engine::RunOwned(Lifetime(), [this, building, kept] {
                return RewardCall(building, kept, true);
            }).Forget();
        });
        co_return;
    }
    // From here a later job can be collected, even while the announcement popup is still being
    // loaded.
    collecting_ = false;
    SoundManager::Instance().PlaySound(eSound::RewardGem);
    BuildingMapObjects::Get()->RefreshBuilding(building);
    // Clears the countdown before the list and the detail element refresh, so both see a free
    // slot.
    CDSystem_Make.SetCD(engine::DateTime::MinValue());
    if (PageWorkPlaceMake)
        PageWorkPlaceMake->RefreshSelect();
    if (ElementWorkPlaceMaking)
        ElementWorkPlaceMaking->CheckIsMaking();
    // The kept record is the collected job's: the collection stored a fresh one in its place.
    PopupUI_BuildingWorkPlaceFinish* finish =
        co_await Station()->CallPopup<PopupUI_BuildingWorkPlaceFinish>();
    // An item needs just its ID, while equipment passes its whole state, since that Show overload
    // reads the piece's ID, item ID and quality.
    if (MakesItems())
        finish->Show(kept.Reward.ID);
    else if (kept.EquStateData)
        finish->Show(*kept.EquStateData);
}

namespace {

// The page button of the page shown stands out.
void LightPageButton(const engine::ObjRef<engine::ui::Button>& button, bool isOn) {
    // Does nothing for an unset button or one without a target graphic. The kitchen relies on
    // this, since its template creates no page buttons.
    if (engine::ui::Button* shown = button.Get())
        if (engine::ui::Graphic* face = shown->TargetGraphic())
            face->SetColor(isOn ? PopupUI_BuildingWorkPlaceBase::PageSelected
                                : PopupUI_BuildingWorkPlaceBase::PageIdle);
}

}  // namespace

void PopupUI_BuildingWorkPlaceBase::OnTogglePageMakeValueChange(bool isOn) {
    if (ObjectPageMake)
        ObjectPageMake->SetActive(isOn);
    LightPageButton(TogglePageMake, isOn);
}

// The button is coloured before the page is checked, so the early return for a popup without this
// page skips just the page's own work.
void PopupUI_BuildingWorkPlaceBase::OnTogglePageReinforceValueChange(bool isOn) {
    LightPageButton(TogglePageReinforce, isOn);
    if (!PageReinforce)
        return;
    PageReinforce->GetGameObject().SetActive(isOn);
    // The machine workplace gives the page the list {2}, the workplace {0, 1}. The kitchen does
    // not get this far, having no such page.
    PageReinforce->SetData(kind_ == Kind::MachineWorkPlace ? std::vector<int>{2} : std::vector<int>{0, 1});
    PageReinforce->DoSelect("");
}

// Here a machine workplace that is neither hidden nor busy closes straight away. During a manager
// call it falls through to the base handling, as the other kinds do.
void PopupUI_BuildingWorkPlaceBase::ClickX() {
    // The machine workplace closes even during its opening.
    if (kind_ == Kind::MachineWorkPlace && !IsHide() && !IsBusy()) {
        SoundManager::Instance().PlaySound(eSound::SE_Cancel);
        Hide();
        return;
    }
    BuildingPopupBase::ClickX();
}

// Drops only the countdown handlers. A job that ends while the popup is closed is picked up by the
// next Show, which finds it recorded as cooling down with no time left.
void PopupUI_BuildingWorkPlaceBase::Hide() {
    BuildingPopupBase::Hide();
    stateChange_.Disconnect();
    timeChange_.Disconnect();
    finish_.Disconnect();
}

void PopupUI_BuildingWorkPlaceBase::Awake() {
    BuildingPopupBase::Awake();
    // The page gets this popup so that its reinforcement calls can share the busy flag through
    // Calling and SetCalling.
    if (PageReinforce)
        PageReinforce->Bind(*this);
    // Connected once here and kept in toggles_, unlike the countdown handlers, so the buttons
    // still work after a close and a new Show. The IsShow() check ignores clicks while the popup
    // is not fully open.
    if (TogglePageMake)
        toggles_.push_back(TogglePageMake->OnClick().Connect(
            [this] {
                if (!IsShow())
                    return;
                SoundManager::Instance().PlaySound(eSound::SE_Toggle);
                OnTogglePageMakeValueChange(true);
                OnTogglePageReinforceValueChange(false);
            },
            Lifetime()));
    if (TogglePageReinforce)
        toggles_.push_back(TogglePageReinforce->OnClick().Connect(
            [this] {
                if (!IsShow())
                    return;
                SoundManager::Instance().PlaySound(eSound::SE_Toggle);
                OnTogglePageMakeValueChange(false);
                OnTogglePageReinforceValueChange(true);
            },
            Lifetime()));
}
