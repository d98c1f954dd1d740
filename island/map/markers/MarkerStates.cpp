/*
 * Shows a marker according to its mission state and answers its taps. StateStart switches the
 * marker's elements and collider, and the click handlers start a popup or the collect as a task
 * owned by the marker's session. States keep no data of their own and read everything from the
 * marker, while the context forwards taps to whichever state it holds.
 */
#include "island/map/markers/MarkerStates.h"

#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Collider2D.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapStatusActions.h"
#include "island/map/markers/MapObject_Marker.h"
#include "island/map/ports/IslandMapPorts.h"

namespace {

void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

// Skips an unset reference, so a marker may lack some of these elements.
void SetShown(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetTappable(MapObject_Marker& marker, bool on) {
    if (marker.Collider2DRoot)
        marker.Collider2DRoot->SetEnabled(on);
}

}  // namespace

IMarkerState::IMarkerState(MapObject_Marker& owner) : IState(owner) {}

MapObject_Marker& IMarkerState::Marker() const {
    return StateObjectAs<MapObject_Marker>();
}

void IMarkerState::MainGameWait() {
    MapStatusActions::MainGameWait();
}

void MarkerState_Hide::StateStart() {
    MapObject_Marker& marker = Marker();
    marker.ShowGroup(false);
    SetShown(marker.GameElementChallenge, false);
    SetTappable(marker, false);
}

void MarkerState_Idle::StateStart() {
    MapObject_Marker& marker = Marker();
    marker.ShowGroup(true);
    SetShown(marker.GameElementChallenge, false);
    SetShown(marker.GameElementFailed, false);
    SetShown(marker.GameElementComplete, false);
    SetTappable(marker, true);
}

void MarkerState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    Click();
    // Puts the map on wait before the popup task starts; the close action given to the popup is
    // the way back.
    MainGameWait();
    MapObject_Marker& marker = Marker();
    // Captures the marker and not this state object, which SetState may replace while the task
    // runs.
    engine::RunOwned(marker.Session(), [&marker] { return marker.OpenStartPopup(); }).Forget();
}

void MarkerState_Working::StateStart() {
    MapObject_Marker& marker = Marker();
    marker.ShowGroup(true);
    SetShown(marker.GameElementChallenge, true);
    SetShown(marker.GameElementFailed, false);
    SetShown(marker.GameElementComplete, false);
    SetTappable(marker, true);
}

void MarkerState_Working::OnPointerClick(const engine::ui::PointerEventData*) {
    Click();
    MainGameWait();
    MapObject_Marker& marker = Marker();
    // The character ID and the fast-pass action are taken at the tap, so the task itself does not
    // read the marker's record.
    const int charID = marker.MissionValueStateData().CharID;
    engine::RunOwned(marker.Session(), [charID, fastPass = marker.FastPassAction()] {
        return IslandMapPorts::WorkScreens()->ShowMissionProgress(
            charID, MapStatusActions::callbackBack(), MapStatusActions::callbackLeave(),
            MapStatusActions::callbackLeave(), fastPass);
    }).Forget();
}

void MarkerState_Finish::StateStart() {
    MapObject_Marker& marker = Marker();
    // Only -1 counts as failed; 0 or 5 shows the complete element instead.
    const bool failed = marker.MissionValueStateData().TasksFinish == -1;
    marker.ShowGroup(true);
    SetShown(marker.GameElementChallenge, false);
    SetShown(marker.GameElementFailed, failed);
    SetShown(marker.GameElementComplete, !failed);
    SetTappable(marker, true);
}

void MarkerState_Finish::StateEnd() {
    SetShown(Marker().GameElementComplete, false);
    SetShown(Marker().GameElementFailed, false);
}

void MarkerState_Finish::OnPointerClick(const engine::ui::PointerEventData*) {
    MapObject_Marker& marker = Marker();
    // Checked before the sound and the wait, so a repeated tap during a running collect changes
    // nothing on the map.
    if (marker.Collecting())
        return;
    Click();
    MainGameWait();
    engine::RunOwned(marker.Session(), [&marker] { return marker.DoCollect(false); }).Forget();
}

eMissionPointState MarkerStateContext::GetState() const {
    // The unchecked cast requires that the context only ever holds IMarkerState objects. With no
    // state set the result is None, which is how a marker reads after MoveOutGame.
    const auto* state = static_cast<const IMarkerState*>(State());
    return state != nullptr ? state->State() : eMissionPointState::None;
}

void MarkerStateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IMarkerState*>(State()))
        state->OnPointerClick(event);
}
