/*
 * Sets a building up from its layout slot and saved record, then keeps its picture, countdown,
 * name and tap behaviour in step with that record. SetDataBase opens the session, clears what the
 * previous use left behind and only then applies the record, so the other methods expect it to
 * have run. Three contexts own the state objects, while state_, substate_ and nameState_ are
 * copies that have to be read again after a switch. A tap passes the gate, reaches the main state
 * object and comes back as OpenKindSheet or DoFinishUpgrade. Loads, screens and requests run under
 * the session, and a collected upgrade ends in DoFinishUpgrade_End, which applies the record once
 * more.
 */
#include "island/map/buildings/MapObject_Building.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapArt.h"
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "island/map/NotOpenNotice.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/GameElementBuildingName.h"
#include "island/map/widgets/GameElementTime.h"
#include "player/map/MapManager.h"

std::string MapObject_Building::SpriteName(int type, int style, int level) {
    // A level outside the range borrows the nearest picture: 5 asks for level 3 and -1 for level
    // 0.
    return MapArt::Building(type, style, std::clamp(level, 0, TopPictureLevel));
}

::BuildingValueStateData& MapObject_Building::GetBuildingValueStateData() {
    // This flag moves the const accessor from the fallback to the saved record, and it holds until
    // OnSessionEnd clears it.
    placed_ = true;
    return BuildingValueStateData();
}

::BuildingValueStateData& MapObject_Building::BuildingValueStateData() const {
    if (!placed_)
        return fallbackRecord_;
    return IslandGameAPI::BuildingManager()->BuildingManager_Getter().GetBuildingValueStateData(
        MapManager::NowMapID(), buildingSetting_.ID);
}

void MapObject_Building::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), true);
    // Comes last because entering Hide checks the area at once and needs the AreaID stored by
    // SetDataBase. It also needs nameState_ to be None again, or the unlock listener would not be
    // connected for this session.
    SetBuildingNameState(eBuildingNameState::Hide);
}

void MapObject_Building::SetDataBase(::BuildingSetting setting, bool withSubState) {
    // The session opens before the rest because the display task and the area listener are tied to
    // it.
    BeginSession();
    buildingSetting_ = std::move(setting);
    finishingUpgrade_ = false;
    enabledState_ = EnabledState::Idle;
    // All three machines are emptied and their copies reset by hand. SetState ignores a value it
    // has no object for, so without this the state of the previous slot could survive into the new
    // one.
    BuildingStateContext_.SetState(nullptr);
    BuildingSubStateContext_.SetState(nullptr);
    BuildingNameStateContext_.SetState(nullptr);
    state_ = eBuildingState::None;
    substate_ = eBuilding_SubState::None;
    nameState_ = eBuildingNameState::None;
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(false);
    if (GameElementFinish)
        GameElementFinish->SetActive(false);
    GetTransform().SetPosition({buildingSetting_.Pos.x, buildingSetting_.Pos.y, 0.0f});
    // Called for its side effect: until placed_ is set, the display and state steps below would
    // read the fallback record.
    GetBuildingValueStateData();
    SetBuildingDisplay();
    SetState(BuildingValueStateData().State);
    if (withSubState)
        SetSubState(BuildingValueStateData().SubState);
    cDSystem_Building_.Init(*this);
    // The upgrade may have run out while the building was not shown. Checking at once turns
    // Upgrading into FinishUpgrade during set-up instead of waiting for the countdown to report
    // it.
    OnCDFinish(cDSystem_Building_);
}

void MapObject_Building::SetBuildingDisplay() {
    engine::RunOwned(Session(), [this] { return RunBuildingDisplay(); }).Forget();
}

engine::Task<void> MapObject_Building::RunBuildingDisplay() {
    const int generation = ++displayGeneration_;
    const std::string name = SpriteName(buildingSetting_.BuildingType, buildingSetting_.BuildingStyle,
                                        BuildingValueStateData().Level);
    std::shared_ptr<const engine::Sprite> sprite = co_await MapArt::Load(SpriteAtlas, name);
    // A newer call may have started while this one waited for its picture. If call 1 took
    // generation 1 and call 2 then took 2, call 1 finds 1 != 2 and leaves, so a late load cannot
    // overwrite the newer picture. The counter is not reset by SetDataBase, so loads for an
    // earlier slot are outdated in the same way.
    if (generation != displayGeneration_)
        co_return;
    if (SpriteRendererBuidling)
        SpriteRendererBuidling->SetSprite(std::move(sprite));
    if (GameElementBuildingName) {
        // The level is read again after the wait, as the record may have changed meanwhile. A
        // level without a table row passes 0 to the label.
        const std::optional<int> row = TableManager::BuildingTable.GetID_Map_Type_Level(
            MapManager::NowMapID(), buildingSetting_.BuildingType, BuildingValueStateData().Level);
        GameElementBuildingName->SetData(row.value_or(0));
    }
}

std::shared_ptr<IBuildingState> MapObject_Building::NewState(eBuildingState state) {
    switch (state) {
        case eBuildingState::Idle:
            return std::make_shared<BuildingState_Idle>(*this);
        case eBuildingState::Upgrading:
            return std::make_shared<BuildingState_Upgrading>(*this);
        case eBuildingState::FinishUpgrade:
            return std::make_shared<BuildingState_FinishUpgrade>(*this);
        default:
            return nullptr;
    }
}

std::shared_ptr<IBuildingSubState> MapObject_Building::NewSubState(eBuilding_SubState) {
    return std::make_shared<BuildingSubState_None>(*this);
}

std::shared_ptr<IBuildingSubState> MapObject_Building::ProductionSubState(eBuilding_SubState state) {
    switch (state) {
        case eBuilding_SubState::None:
            return std::make_shared<BuildingSubState_None>(*this);
        case eBuilding_SubState::Making:
            return std::make_shared<BuildingSubState_Value<eBuilding_SubState::Making>>(*this);
        // Null makes SetSubState keep the sub-state it has.
        default:
            return nullptr;
    }
}

void MapObject_Building::SetState(eBuildingState state) {
    std::shared_ptr<IBuildingState> next = NewState(state);
    if (!next)
        return;
    BuildingStateContext_.SetState(std::move(next));
    // Without this, State() would report the old value until the next Update.
    RefreshStateCopies();
}

void MapObject_Building::SetSubState(eBuilding_SubState state) {
    std::shared_ptr<IBuildingSubState> next = NewSubState(state);
    if (!next)
        return;
    BuildingSubStateContext_.SetState(std::move(next));
    RefreshStateCopies();
}

void MapObject_Building::OpenKindSheet() {
    const int type = buildingSetting_.BuildingType;
    // Leaves before MainGameWait, so the map is not put on wait for a sheet that never opens.
    if (type != BuildingSetting::Type_Storage && type != BuildingSetting::Type_Institute)
        return;
    MapStatusActions::MainGameWait();
    MapObject_Building* target = this;
    engine::RunOwned(Session(), [target, type] {
        std::shared_ptr<IIslandBuildingScreens> screens = IslandMapPorts::BuildingScreens();
        return type == BuildingSetting::Type_Storage
                   ? screens->ShowBuildingStorage(*target, MapStatusActions::callbackBack())
                   : screens->ShowBuildingInstitute(*target, MapStatusActions::callbackBack());
    }).Forget();
}

void MapObject_Building::SetBuildingNameState(eBuildingNameState state) {
    std::shared_ptr<IBuildingNameState> next;
    switch (state) {
        case eBuildingNameState::Idle:
            next = std::make_shared<BuildingNameState_Idle>(*this);
            break;
        case eBuildingNameState::Hide:
            next = std::make_shared<BuildingNameState_Hide>(*this);
            break;
        default:
            return;
    }
    // The area-unlock listener of the Hide state is held by the session once, whatever the state.
    const bool listening = nameState_ != eBuildingNameState::None;
    BuildingNameStateContext_.SetState(std::move(next));
    // Read back from the context and not taken from the argument: entering Hide may already have
    // found the area unlocked and moved on to Idle through a nested call. That call also changes
    // nameState_, which is why listening was noted before the switch.
    nameState_ = BuildingNameStateContext_.GetState();
    if (state == eBuildingNameState::Hide && !listening)
        Keep(AreaManager::OnAreaUnlock().Connect([this](int, int) { CheckAreaUnlock(); }));
}

void MapObject_Building::CheckAreaUnlock() {
    // The listener stays connected after the unlock and fires for other areas too, so this return
    // ends the work once the name is shown. The event's arguments are ignored, and the building
    // looks up its own area instead.
    if (nameState_ == eBuildingNameState::Idle)
        return;
    const ::AreaValueStateData& area =
        IslandGameAPI::AreaManager()->AreaManager_Getter().GetAreaValueStateData(MapManager::NowMapID(),
                                                                                 buildingSetting_.AreaID);
    if (area.IsUnlock())
        SetBuildingNameState(eBuildingNameState::Idle);
}

void MapObject_Building::OnCDStateChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->GetGameObject().SetActive(cd.State() == eCDState::CoolDown);
}

void MapObject_Building::OnCDTimeChange(CDSystem& cd) {
    if (GameElementTime)
        GameElementTime->SetData(BuildingValueStateData().TotalSec, cd.RemainSecond());
}

void MapObject_Building::OnCDFinish(CDSystem&) {
    // SetDataBase calls this directly as well, when nothing may have finished, so state and time
    // are both tested; reaching EndTime exactly counts as finished. Only the state object changes
    // here, and the record is not written.
    if (BuildingValueStateData().State == eBuildingState::Upgrading &&
        engine::DateTime::UtcNow() >= BuildingValueStateData().EndTime)
        SetState(eBuildingState::FinishUpgrade);
}

bool MapObject_Building::TapGateOpen() const {
    return enabledState_ == EnabledState::Idle && MainStatus() == eUIStatus::Show;
}

void MapObject_Building::OnPointerClick(engine::ui::PointerEventData& event) {
    // Has to come before the gate, which accepts only Idle and would swallow the tap without
    // showing the notice.
    if (enabledState_ == EnabledState::NotOpen && MainStatus() == eUIStatus::Show && IsTap(&event)) {
        NotOpenNotice::Show(DisplayName(),
                            MainGameSystem::BuildingTypeOpensLater(buildingSetting_.BuildingType));
        return;
    }
    if (!TapGateOpen() || !IsTap(&event))
        return;
    OnGatedClick(&event);
}

std::string MapObject_Building::DisplayName() const {
    const std::optional<int> row = TableManager::BuildingTable.GetID_Map_Type_Level(
        MapManager::NowMapID(), buildingSetting_.BuildingType, std::max(1, BuildingValueStateData().Level));
    const BuildingData* data = row ? TableManager::BuildingTable.GetData(*row) : nullptr;
    // A missing row or missing data gives an empty name.
    return data != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Building, data->Localname)
                           : std::string();
}

void MapObject_Building::OnGatedClick(const engine::ui::PointerEventData* event) {
    BuildingStateContext_.OnPointerClick(event);
}

void MapObject_Building::OnPointerClick_Simulate(const engine::ui::PointerEventData* event) {
    // Goes straight to the context, so a kind's override of OnGatedClick is passed over together
    // with the gate.
    BuildingStateContext_.OnPointerClick(event);
}

void MapObject_Building::SetSpriteState(int state) {
    const bool working = state == 2 || state == 3;
    if (ObjectDialogueBack)
        ObjectDialogueBack->SetActive(working);
    if (working && SpriteRendererWorker) {
        // The head picture arrives later, so the task holds a checked reference and its own copy
        // of the character's ID. If no sprite comes, the picture already there stays.
        engine::ObjRef<engine::SpriteRenderer> head = SpriteRendererWorker;
        const int charID = BuildingValueStateData().CharID;
        engine::RunOwned(Session(), [head, charID]() -> engine::Task<void> {
            SpritePtr sprite = co_await AtlasStation::GetCharacterHeadAtlas(charID);
            if (head && sprite)
                head->SetSprite(std::move(sprite));
        }).Forget();
    }
    SetEnabledState();
}

void MapObject_Building::SetEnabledState(EnabledState state) {
    enabledState_ = state;
    SetEnabledState();
}

void MapObject_Building::SetEnabledState() {
    // A NotOpen building stays active so that it can still receive the tap that shows the notice;
    // only Hide switches the object off.
    GetGameObject().SetActive(enabledState_ != EnabledState::Hide);
    BuildingNameEnabledSet();
}

void MapObject_Building::SetHide() {
    SetEnabledState(EnabledState::Hide);
}

void MapObject_Building::SetNotOpen() {
    SetEnabledState(EnabledState::NotOpen);
}

void MapObject_Building::BuildingNameEnabledSet() {
    if (!GameElementBuildingName)
        return;
    // The label depends on two independent values, so a change of either the enabled state or the
    // name state has to end in this method.
    const bool shown = enabledState_ == EnabledState::Idle &&
                       BuildingNameStateContext_.GetState() == eBuildingNameState::Idle;
    GameElementBuildingName->GetGameObject().SetActive(shown);
}

int MapObject_Building::GetWorkDialogueType() const {
    const int type = buildingSetting_.BuildingType;
    // The shift keeps 0 free for types out of range: type 0 gives 1, and type -1 gives 0.
    return type >= 0 && type <= BuildingSetting::Type_PlayGround ? type + 1 : 0;
}

engine::Task<void> MapObject_Building::DoFinishUpgrade(bool isRepeatApi) {
    // FinishingUpgrade() reads the flag handed over here to turn further taps away, and
    // DoFinishUpgrade_End clears it. The record's ID is read inside the lambda, when the request
    // is made. The last lambda starts the same collection over, marked as a repeat.
    return MapRequest::Run<MapObject_Building>(
        *this, finishingUpgrade_, isRepeatApi,
        [this, isRepeatApi] {
            return IslandGameAPI::BuildingManager()->FinishUpgrade(
                MapManager::NowMapID(), BuildingValueStateData().ID, MapStatusActions::callbackResult(),
                isRepeatApi);
        },
        [this] { DoFinishUpgrade_End(); },
        [](MapObject_Building& building) { return building.DoFinishUpgrade(true); });
}

void MapObject_Building::DoFinishUpgrade_End() {
    finishingUpgrade_ = false;
    // Collecting may have changed both level and state, so the picture and the state object are
    // taken from the record again. Moving on from FinishUpgrade is also what hides the finish
    // marker.
    GetBuildingValueStateData();
    SetBuildingDisplay();
    SetState(BuildingValueStateData().State);
}

void MapObject_Building::RefreshStateCopies() {
    state_ = BuildingStateContext_.GetState();
    substate_ = BuildingSubStateContext_.GetState();
    nameState_ = BuildingNameStateContext_.GetState();
}

void MapObject_Building::Update() {
    // A state may switch during its own update, so each copy is read again right after its machine
    // has stepped and before the next one runs.
    BuildingStateContext_.StateUpdate();
    state_ = BuildingStateContext_.GetState();
    BuildingSubStateContext_.StateUpdate();
    substate_ = BuildingSubStateContext_.GetState();
    BuildingNameStateContext_.StateUpdate();
    nameState_ = BuildingNameStateContext_.GetState();
}

void MapObject_Building::OnSessionEnd() {
    // Leaves the countdown without a state, so it does not go on counting for a building whose
    // session is over.
    cDSystem_Building_.CDStateContext_.SetState(nullptr);
    placed_ = false;
}
