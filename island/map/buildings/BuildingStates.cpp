/*
 * Decides what a tap on a building does in its current state and switches the visuals that belong
 * to entering or leaving a state. The states read the building's record at the moment of the tap,
 * so they follow changes made since they were entered. Idle and FinishUpgrade replace the whole
 * tap handler, while Upgrading keeps the base one, which tells the bubble from the building.
 * Screens and requests started here run as tasks owned by the building's session, after
 * MainGameWait has been called. The contexts translate the current state object into its enum
 * value, or None when there is no object.
 */
#include "island/map/buildings/BuildingStates.h"

#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapObject.h"
#include "island/map/MapStatusActions.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

}  // namespace

IBuildingState::IBuildingState(MapObject_Building& owner) : IState(owner) {}

// The constructor accepts nothing but a MapObject_Building, which is what makes reading the state
// object back as that type valid.
MapObject_Building& IBuildingState::Building() const {
    return StateObjectAs<MapObject_Building>();
}

void IBuildingState::MainGameWait() {
    MapStatusActions::MainGameWait();
}

void IBuildingState::SoundManager_Click() {
    Click();
}

// An override that replaces this handler has to play the click itself, as Idle and FinishUpgrade
// do.
void IBuildingState::OnPointerClick(const engine::ui::PointerEventData* event) {
    Click();
    if (HitsDialogueBack(event))
        ClickDialogueBack();
    else
        ClickBuilding();
}

bool IBuildingState::HitsDialogueBack(const engine::ui::PointerEventData* event) const {
    engine::GameObject* hit = MapObject::HitObject(event);
    // Without the null test, a tap that hit nothing would match a building that has no bubble,
    // since both pointers would be null.
    return hit != nullptr && hit == Building().ObjectDialogueBack.Get();
}

void IBuildingState::OpenRepair() {
    MainGameWait();
    MapObject_Building& building = Building();
    // The dialogue calls back at some later time. The reference covers a building destroyed by
    // then, and the session covers one that still exists but has been given back to the pool or
    // set up for another slot.
    engine::ObjRef<MapObject_Building> self = &building;
    engine::LifetimeRef session = building.Session();
    IslandMapPorts::Story()->Dialogue_BuildingBeforeFix(
        MapManager::NowMapID(), building.BuildingValueStateData().ID, false, [self, session] {
            if (!self || !session.Alive())
                return;
            MapObject_Building* target = self.Get();
            engine::RunOwned(session, [target] {
                return IslandMapPorts::BuildingScreens()->ShowBuildingUpgrade(
                    *target, MapStatusActions::callbackBack());
            }).Forget();
        });
}

void IBuildingState::OpenProgress() {
    MainGameWait();
    const int charID = Building().BuildingValueStateData().CharID;
    engine::RunOwned(Building().Session(), [charID] {
        return IslandMapPorts::WorkScreens()->ShowMissionProgress(
            charID, MapStatusActions::callbackBack(), MapStatusActions::callbackLeave(),
            MapStatusActions::callbackLeave(), MapStatusActions::callbackBack());
    }).Forget();
}

// SetSpriteState takes a plain int and compares it with 2 and 3, so the numeric values of
// eBuildingState matter here.
void BuildingState_Idle::StateStart() {
    Building().SetSpriteState(static_cast<int>(eBuildingState::Idle));
}

void BuildingState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    Click();
    if (Building().BuildingValueStateData().Level < 1) {
        OpenRepair();
        return;
    }
    Building().OpenKindSheet();
}

void BuildingState_Upgrading::StateStart() {
    Building().SetSpriteState(static_cast<int>(eBuildingState::Upgrading));
}

void BuildingState_Upgrading::ClickDialogueBack() {
    OpenProgress();
}

void BuildingState_Upgrading::ClickBuilding() {
    // Below level 1 the running work is the repair itself and there is no sheet to open yet, so
    // the building leads to the same progress screen as the bubble.
    if (Building().BuildingValueStateData().Level < 1) {
        OpenProgress();
        return;
    }
    Building().OpenKindSheet();
}

void BuildingState_FinishUpgrade::StateStart() {
    Building().SetSpriteState(static_cast<int>(eBuildingState::FinishUpgrade));
    if (Building().GameElementFinish)
        Building().GameElementFinish->SetActive(true);
}

// Undoes what StateStart switched on, so the state that follows needs to know nothing of the
// finish marker.
void BuildingState_FinishUpgrade::StateEnd() {
    if (Building().GameElementFinish)
        Building().GameElementFinish->SetActive(false);
}

void BuildingState_FinishUpgrade::OnPointerClick(const engine::ui::PointerEventData*) {
    MapObject_Building& building = Building();
    // Tested before the sound and the wait, so a second tap during the request has no effect at
    // all.
    if (building.FinishingUpgrade())
        return;
    Click();
    MainGameWait();
    engine::RunOwned(building.Session(), [&building] { return building.DoFinishUpgrade(false); }).Forget();
}

IBuildingSubState::IBuildingSubState(MapObject_Building& owner) : IState(owner) {}

MapObject_Building& IBuildingSubState::Building() const {
    return StateObjectAs<MapObject_Building>();
}

IBuildingNameState::IBuildingNameState(MapObject_Building& owner) : IState(owner) {}

MapObject_Building& IBuildingNameState::Building() const {
    return StateObjectAs<MapObject_Building>();
}

void BuildingNameState_Hide::StateStart() {
    MapObject_Building& building = Building();
    building.BuildingNameEnabledSet();
    // The area may have been unlocked before this state was entered, in which case no event would
    // come any more. The check can replace this state with Idle while StateStart is still running,
    // so it stays the last step.
    building.CheckAreaUnlock();
}

void BuildingNameState_Idle::StateStart() {
    Building().BuildingNameEnabledSet();
}

eBuildingState BuildingStateContext::GetState() const {
    // The cast relies on this context being given only IBuildingState objects; the other two
    // contexts have the same rule for their own types.
    const auto* state = static_cast<const IBuildingState*>(State());
    return state != nullptr ? state->State() : eBuildingState::None;
}

void BuildingStateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IBuildingState*>(State()))
        state->OnPointerClick(event);
}

eBuilding_SubState BuildingSubStateContext::GetState() const {
    const auto* state = static_cast<const IBuildingSubState*>(State());
    return state != nullptr ? state->State() : eBuilding_SubState::None;
}

eBuildingNameState BuildingNameStateContext::GetState() const {
    const auto* state = static_cast<const IBuildingNameState*>(State());
    return state != nullptr ? state->State() : eBuildingNameState::None;
}
