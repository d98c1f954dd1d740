/*
 * Gives an area its look and its answer to taps in each state. Entering a state sets the range,
 * the fog and the bubble through the area's own references, which may be empty and are tested
 * before use. Taps that open a sheet or collect set the map to Wait first and rely on a callback
 * to set it to Show again. Callbacks from the cloud lead back into SetAreaState or
 * SetAreaTipsState, and so replace the state that started them.
 */
#include "island/map/areas/AreaStates.h"

#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapStatusActions.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/areas/MapObject_Cloud.h"
#include "island/map/ports/IslandMapPorts.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

void ShowRange(MapObject_Area& area, bool shown) {
    if (area.SpriteRendererTest)
        area.SpriteRendererTest->GetGameObject().SetActive(shown);
}

void ShowFog(MapObject_Area& area, bool shown) {
    if (area.MapObject_Cloud)
        area.MapObject_Cloud->ShowLock(shown);
}

// Lock, ReadyExplore, Exploring and FinishExplore show the range and the fog.
void ShowClosed(MapObject_Area& area, eAreaState state) {
    ShowRange(area, true);
    ShowFog(area, true);
    area.SetSpriteState(state);
}

}  // namespace

IAreaState::IAreaState(MapObject_Area& owner) : IState(owner) {}

MapObject_Area& IAreaState::Area() const {
    return StateObjectAs<MapObject_Area>();
}

void IAreaState::MainGameWait() {
    MapStatusActions::MainGameWait();
}

void AreaState_Lock::StateStart() {
    ShowClosed(Area(), eAreaState::Lock);
}

void AreaState_ReadyExplore::StateStart() {
    ShowClosed(Area(), eAreaState::ReadyExplore);
}

void AreaState_ReadyExplore::OnPointerClick(const engine::ui::PointerEventData*) {
    Click();
    // Wait is set before the sheet is requested, so a second tap meanwhile is turned away by the
    // status check in MapObject_Area::OnPointerClick.
    MainGameWait();
    MapObject_Area& area = Area();
    engine::RunOwned(area.Session(), [&area] {
        return IslandMapPorts::WorkScreens()->ShowAreaExploreInfo(area, MapStatusActions::callbackBack());
    }).Forget();
}

void AreaState_Exploring::StateStart() {
    ShowClosed(Area(), eAreaState::Exploring);
}

void AreaState_Exploring::OnPointerClick(const engine::ui::PointerEventData*) {
    Click();
    // Copied out of the record, so the lambda depends neither on the area nor on a later re-read.
    const int charID = Area().AreaValueStateData().CharID;
    MainGameWait();
    engine::RunOwned(Area().Session(), [charID] {
        return IslandMapPorts::WorkScreens()->ShowMissionProgress(
            charID, MapStatusActions::callbackBack(), MapStatusActions::callbackLeave(),
            MapStatusActions::callbackLeave(), MapStatusActions::callbackBack());
    }).Forget();
}

void AreaState_FinishExplore::StateStart() {
    ShowClosed(Area(), eAreaState::FinishExplore);
    if (Area().GameElementComplete)
        Area().GameElementComplete->SetActive(true);
}

// Hides the mark whichever state follows, so the other states need not know of it.
void AreaState_FinishExplore::StateEnd() {
    if (Area().GameElementComplete)
        Area().GameElementComplete->SetActive(false);
}

void AreaState_FinishExplore::OnPointerClick(const engine::ui::PointerEventData*) {
    MapObject_Area& area = Area();
    // A simulated tap skips the map's status check, so Wait alone does not stop a second one.
    // Tested before the sound and the Wait, so such a tap has no effect at all.
    if (area.Collecting())
        return;
    Click();
    MainGameWait();
    engine::RunOwned(area.Session(), [&area] { return area.DoFinishExplore(false); }).Forget();
}

void AreaState_Unlocking::StateStart() {
    MapObject_Area& area = Area();
    // The range goes at once, but the fog is left to the cloud; Unlock hides it after the cloud
    // has called back.
    ShowRange(area, false);
    area.SetSpriteState(eAreaState::Unlocking);
    if (area.MapObject_Cloud) {
        // The callback may come late: the reference covers an area that is gone, the session one
        // that still exists but whose session has ended.
        engine::ObjRef<MapObject_Area> self = &area;
        engine::LifetimeRef session = area.Session();
        area.MapObject_Cloud->Unlocking([self, session] {
            if (self && session.Alive())
                self->SetAreaState(eAreaState::Unlock);
        });
    } else {
        // With no cloud there is nothing to wait for and no callback would come, so the area moves
        // on here.
        area.SetAreaState(eAreaState::Unlock);
    }
}

void AreaState_Unlock::StateStart() {
    MapObject_Area& area = Area();
    ShowRange(area, false);
    ShowFog(area, false);
    // With this collider off, the opened area no longer catches taps over its extent; RunSetData
    // switches it on again.
    if (area.BoxCollider2DRangeTips)
        area.BoxCollider2DRangeTips->SetEnabled(false);
    area.SetSpriteState(eAreaState::Unlock);
}

IAreaTipsState::IAreaTipsState(MapObject_Area& owner) : IState(owner) {}

MapObject_Area& IAreaTipsState::Area() const {
    return StateObjectAs<MapObject_Area>();
}

void AreaTipsState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    const eAreaState state = Area().AreaState();
    if (state == eAreaState::ReadyExplore || state == eAreaState::Exploring ||
        state == eAreaState::FinishExplore)
        Area().SetAreaTipsState(eAreaTipsState::Tips);
}

void AreaTipsState_Tips::StateStart() {
    MapObject_Area& area = Area();
    // Without a cloud no callback would end the pulse, and the machine would stay in Tips, where
    // taps do nothing.
    if (!area.MapObject_Cloud) {
        area.SetAreaTipsState(eAreaTipsState::Idle);
        return;
    }
    engine::ObjRef<MapObject_Area> self = &area;
    engine::LifetimeRef session = area.Session();
    area.MapObject_Cloud->DoTips([self, session] {
        if (self && session.Alive())
            self->SetAreaTipsState(eAreaTipsState::Idle);
    });
}

eAreaState AreaStateContext::GetState() const {
    // The cast is unchecked, so this context may hold only IAreaState objects, which SetAreaState
    // ensures. An empty context reads as None.
    const auto* state = static_cast<const IAreaState*>(State());
    return state != nullptr ? state->State() : eAreaState::None;
}

void AreaStateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IAreaState*>(State()))
        state->OnPointerClick(event);
}

eAreaTipsState AreaTipsStateContext::GetState() const {
    const auto* state = static_cast<const IAreaTipsState*>(State());
    return state != nullptr ? state->State() : eAreaTipsState::None;
}

void AreaTipsStateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IAreaTipsState*>(State()))
        state->OnPointerClick(event);
}
