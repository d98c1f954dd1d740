/*
 * Runs the work places, whose single slot makes one product at a time: a server check settles
 * whether it is done, an icon floats over the building, and collecting it plays the icon out.
 * SetData and the countdown's end both go through OnMakeCDFinish, which reloads the record and
 * then updates the open popup or sets up the icon. The kinds share this path and differ in the
 * countdown they initialise, in how the slot names its product and in the reward call.
 * rewardGeneration_ decides which icon set-up may keep its icon.
 */
#include "island/map/buildings/MapObject_Building_WorkPlace.h"

#include <utility>

#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/BuildingReward.h"
#include "player/map/MapManager.h"

void MapObject_Building_WorkPlace::OpenKindSheet() {
    MapStatusActions::MainGameWait();
    MapObject_Building_WorkPlace* target = this;
    engine::RunOwned(Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingWorkPlace(*target,
                                                                        MapStatusActions::callbackBack());
    }).Forget();
}

// Here the slot is filled when its equipment record is present; SlotItemID gives 0 when it is not.
bool MapObject_Building_WorkPlace::SlotHoldsProduct() const {
    return BuildingValueStateData().BuildingWorkPlaceStateDate.EquStateData.has_value();
}

int MapObject_Building_WorkPlace::SlotItemID() const {
    const auto& slot = BuildingValueStateData().BuildingWorkPlaceStateDate;
    return slot.EquStateData ? slot.EquStateData->ItemID : 0;
}

// For this kind the product is the slot's reward, and a reward ID of 0 means an empty slot. Test
// and ID read the same field, so they cannot disagree.
bool MapObject_Building_KitchenPlus::SlotHoldsProduct() const {
    return BuildingValueStateData().BuildingWorkPlaceStateDate.Reward.ID != 0;
}

int MapObject_Building_KitchenPlus::SlotItemID() const {
    return BuildingValueStateData().BuildingWorkPlaceStateDate.Reward.ID;
}

void MapObject_Building_WorkPlace::InitMakeCD() {
    cDSystem_WorkPlace_Make_.Init(*this);
}

// Initialises this kind's own countdown member instead of the one used by
// MapObject_Building_WorkPlace.
void MapObject_Building_MachineWorkPlace::InitMakeCD() {
    cDSystem_MachineWorkPlace_Make_.Init(*this);
}

void MapObject_Building_KitchenPlus::InitMakeCD() {
    cDSystem_KitchenPlus_Make_.Init(*this);
}

void MapObject_Building_MachineWorkPlace::SetData(::BuildingSetting setting) {
    // Logged before the base call because setting is moved away there and its ID is needed for the
    // lookup.
    engine::Log::Message(
        "MapObject_Building_MachineWorkPlace " + std::to_string(setting.ID) + " state " +
        std::to_string(static_cast<int>(IslandGameAPI::BuildingManager()
                                            ->BuildingManager_Getter()
                                            .GetBuildingValueStateData(MapManager::NowMapID(), setting.ID)
                                            .State)));
    MapObject_Building_WorkPlace::SetData(std::move(setting));
}

void MapObject_Building_WorkPlace::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), true);
    collecting_ = false;
    // The countdown has to be initialised before its finish signal is connected below.
    InitMakeCD();
    engine::RunOwned(Session(), [this] { return OnMakeCDFinish(); }).Forget();
    Keep(MakeCD().OnCDFinish.Connect(
        [this](CDSystem&) { engine::RunOwned(Session(), [this] { return OnMakeCDFinish(); }).Forget(); }));
    SetBuildingNameState(eBuildingNameState::Hide);
}

engine::Task<void> MapObject_Building_WorkPlace::OnMakeCDFinish() {
    engine::ObjRef<MapObject_Building_WorkPlace> self = this;
    engine::LifetimeRef session = Session();
    engine::Task<ServerAPIResult> call =
        IslandGameAPI::BuildingWorkPlaceManager()->FinishMake(MapManager::NowMapID(), GetBuildingID(), false);
    const ServerAPIResult result = co_await std::move(call);
    // After the wait the building may be gone or serve another session, so nothing of it is read
    // before this test.
    if (!self || !session.Alive())
        co_return;
    // A failure is logged and the method goes on: the record is still reloaded, and the icon
    // follows from what it holds.
    if (!result.IsSuccess)
        engine::Log::Warning("MapObject_Building_WorkPlace " + std::to_string(GetBuildingID()) +
                             ": the finish check failed; the island's next visit checks again (" +
                             result.FailMessage + ")");
    GetBuildingValueStateData();
    std::shared_ptr<IIslandBuildingScreens> screens = IslandMapPorts::BuildingScreens();
    // With this building's popup open, the popup is told to check the reward and no icon is made
    // behind it.
    if (screens->IsWorkPlacePopupShow(*this)) {
        screens->CheckRewardItem(*this);
        co_return;
    }
    co_await SetupFInishProduct();
    // Counts the checks that got as far as the icon set-up; the two earlier exits leave it
    // unchanged.
    ++finishChecks_;
}

void MapObject_Building_WorkPlace::RecoverReward() {
    if (::BuildingReward* icon = BuildingReward.Get())
        PoolSystem::Recover(eBundle::MapObject, *icon);
    // Dropping the reference after the recovery keeps a second call from handing the same icon
    // back again.
    BuildingReward = nullptr;
}

engine::Task<void> MapObject_Building_WorkPlace::SetupFInishProduct() {
    // Overlapping set-ups: only the latest one keeps an icon, so none is left without an owner.
    const int generation = ++rewardGeneration_;
    RecoverReward();
    const auto& slot = BuildingValueStateData().BuildingWorkPlaceStateDate;
    // The end time itself counts as finished: for an end at 12:00:00 there is no icon at 11:59:59,
    // but there is one at 12:00:00. The old icon has already been recovered, so an empty or
    // unfinished slot ends up with none.
    if (!SlotHoldsProduct() || engine::DateTime::UtcNow() < slot.MakeEndTime)
        co_return;
    const engine::Vector3 root = GetTransform().Position();
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * 0.25f;
    TemplateCloneOption option;
    option.Position = {root.x + offset.x, root.y + 0.5f + offset.y, root.z};
    ::BuildingReward* icon = nullptr;
    try {
        icon = co_await PoolSystem::Get<::BuildingReward>(eBundle::MapObject, ::BuildingReward::TemplateName,
                                                          option);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("MapObject_Building_WorkPlace: no reward icon (") + error.what() +
                             ")");
        co_return;
    }
    // If a second set-up began during the wait, the number went from 1 to 2 and the first icon
    // returns to the pool. The same happens when the session has ended, as nobody would recover
    // the icon later.
    if (generation != rewardGeneration_ || !Session().Alive()) {
        PoolSystem::Recover(eBundle::MapObject, *icon);
        co_return;
    }
    BuildingReward = icon;
    icon->SetData(SlotItemID()).Forget();
}

engine::Task<void> MapObject_Building_WorkPlace::GetReward() {
    co_await DoRewardMakeEquipage(false);
}

// The part of collecting that varies by kind: equipment is claimed here, an item in
// MapObject_Building_KitchenPlus. Both pass on the repeat flag.
engine::Task<ServerAPIResult> MapObject_Building_WorkPlace::RewardCall(bool isRepeatApi) {
    return IslandGameAPI::BuildingWorkPlaceManager()->RewardMakeEquipage(MapManager::NowMapID(),
                                                                         GetBuildingID(), isRepeatApi);
}

engine::Task<ServerAPIResult> MapObject_Building_KitchenPlus::RewardCall(bool isRepeatApi) {
    return IslandGameAPI::BuildingWorkPlaceManager()->RewardMakeItem(MapManager::NowMapID(), GetBuildingID(),
                                                                     isRepeatApi);
}

engine::Task<void> MapObject_Building_WorkPlace::DoRewardMakeEquipage(bool isRepeatApi) {
    // The flag collecting_ is handed over with the call, the ending and the repeat, which runs
    // this method again with isRepeatApi set to true.
    return MapRequest::Run<MapObject_Building_WorkPlace>(
        *this, collecting_, isRepeatApi, [this, isRepeatApi] { return RewardCall(isRepeatApi); },
        [this] { DoRewardMakeEquipage_End(); },
        [](MapObject_Building_WorkPlace& building) { return building.DoRewardMakeEquipage(true); });
}

void MapObject_Building_WorkPlace::DoRewardMakeEquipage_End() {
    collecting_ = false;
    GetBuildingValueStateData();
    // Makes a set-up still waiting for the pool give its icon back, as the product it was meant
    // for has been collected.
    ++rewardGeneration_;
    if (::BuildingReward* icon = BuildingReward.Get()) {
        SoundManager::Instance().PlaySound(eSound::RewardGem);
        // The icon needs a reference of its own until its hit action ends, because the field is
        // emptied below. Emptying it also keeps RecoverReward from returning the icon while it is
        // still playing.
        engine::ObjRef<::BuildingReward> held = icon;
        icon->HitAction([held] {
                if (held)
                    PoolSystem::Recover(eBundle::MapObject, *held);
            })
            .Forget();
    }
    BuildingReward = nullptr;
}

void MapObject_Building_WorkPlace::OnSessionEnd() {
    MapObject_Building::OnSessionEnd();
    MakeCD().CDStateContext_.SetState(nullptr);
    // Raised before the icon is recovered, so a set-up that resumes later cannot put a new one in
    // its place.
    ++rewardGeneration_;
    RecoverReward();
}
