/*
 * Drives a map marker from its saved mission record: the record's State picks a state object, and
 * that object decides what a tap does. BeginMarker opens a session and clears old data, a kind
 * then fills the record and calls SetState, and MoveOutGame closes the session and hands the
 * marker to the pool. Async work such as the picture load runs under that session. Kinds supply
 * the popup, the finish call and the record lookup through virtual methods.
 */
#include "island/map/markers/MapObject_Marker.h"

#include <utility>

#include "core/pool/PoolSystem.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapArt.h"
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "player/map/MapManager.h"

void MapObject_Marker::BeginMarker() {
    BeginSession();
    StateContext.SetState(nullptr);
    state_ = eMissionPointState::None;
    collecting_ = false;
    huntAreaSetting_ = ::HuntAreaSetting{};
    record_ = ::MissionValueStateData{};
}

bool MapObject_Marker::AcceptsState(eMissionPointState state) const {
    return state == eMissionPointState::Idle || state == eMissionPointState::Working ||
           state == eMissionPointState::Finish || state == eMissionPointState::Hide;
}

// Builds a new state object even when the value equals the current one, so a reload that stays in
// Idle still gets a fresh Idle state. A value the kind refuses returns early and leaves both the
// context and state_ untouched.
void MapObject_Marker::SetState(eMissionPointState state) {
    if (!AcceptsState(state))
        return;
    std::shared_ptr<IMarkerState> next;
    switch (state) {
        case eMissionPointState::Hide:
            next = std::make_shared<MarkerState_Hide>(*this);
            break;
        case eMissionPointState::Idle:
            next = std::make_shared<MarkerState_Idle>(*this);
            break;
        case eMissionPointState::Working:
            next = std::make_shared<MarkerState_Working>(*this);
            break;
        case eMissionPointState::Finish:
            next = std::make_shared<MarkerState_Finish>(*this);
            break;
        // A kind that widens AcceptsState still gets no state here for values outside the four
        // cases.
        default:
            return;
    }
    StateContext.SetState(std::move(next));
    state_ = StateContext.GetState();
}

void MapObject_Marker::OnPointerClick(engine::ui::PointerEventData& event) {
    if (MainStatus() != eUIStatus::Show || !IsTap(&event))
        return;
    StateContext.OnPointerClick(&event);
}

// Skips the status and tap checks of OnPointerClick, so the caller decides when a simulated tap is
// allowed.
void MapObject_Marker::OnPointerClick_Simulate(const engine::ui::PointerEventData* event) {
    StateContext.OnPointerClick(event);
}

// The state is dropped while the session still runs, and the pool gets the marker last. Callers
// must not go on using the marker after this call.
void MapObject_Marker::MoveOutGame() {
    StateContext.SetState(nullptr);
    state_ = eMissionPointState::None;
    EndSession();
    PoolSystem::Recover(eBundle::MapObject, *this);
}

void MapObject_Marker::ShowGroup(bool shown) {
    if (ObjectGroup)
        ObjectGroup->SetActive(shown);
}

void MapObject_Marker::GoBack() {
    MapStatusActions::callbackBack()();
}

std::function<void()> MapObject_Marker::FastPassAction() {
    return MapStatusActions::callbackBack();
}

void MapObject_Marker::AfterCollect(bool cleared) {
    if (!cleared) {
        ResetData();
        return;
    }
    LocalSaveDataSystem::MissionPointFinishEvent();
    MoveOutGame();
}

void MapObject_Marker::ResetData() {
    GetMissionValueStateData();
    SetState(record_.State);
}

engine::Task<void> MapObject_Marker::DoCollect(bool isRepeatApi) {
    // Taken before the finish call, so AfterCollect judges the work by the record as it stood when
    // this attempt began. TasksFinish of -1 gives false and reloads the marker; 0 or 3 gives true
    // and removes it, unless the kind overrides AfterCollect.
    const bool cleared = record_.TasksFinish != -1;
    return MapRequest::Run<MapObject_Marker>(
        *this, collecting_, isRepeatApi, [this, isRepeatApi] { return FinishCall(isRepeatApi); },
        [this, cleared] {
            // Released first, because AfterCollect may set a new state or send the marker to the
            // pool.
            collecting_ = false;
            AfterCollect(cleared);
        },
        [](MapObject_Marker& marker) { return marker.DoCollect(true); });
}

void MapObject_Marker::SetHuntAreaFromLayout(int huntID) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(MapManager::NowMapID());
    const ::HuntAreaSetting* found = layout != nullptr ? layout->HuntAreaSetting.Find(huntID) : nullptr;
    // Stored as a value, so a missing layout or an unknown ID replaces the earlier area with a
    // default one.
    huntAreaSetting_ = found != nullptr ? *found : ::HuntAreaSetting{};
}

void MapObject_Marker::LoadSearchPointPicture(int searchPointID) {
    if (!AreaSquare)
        return;
    // Numbers each load so that a late result cannot overwrite a newer one: if load 1 finishes
    // after load 2 has started, 1 differs from 2 and its sprite is dropped.
    const int generation = ++pictureGeneration_;
    engine::ObjRef<MapObject_Marker> self = this;
    engine::RunOwned(Session(), [self, generation, searchPointID]() -> engine::Task<void> {
        std::shared_ptr<const engine::Sprite> sprite =
            co_await MapArt::Load(MapArt::Atlas, MapArt::SearchPoint(searchPointID));
        if (self && generation == self->pictureGeneration_ && self->AreaSquare && sprite)
            self->AreaSquare->SetSprite(std::move(sprite));
    }).Forget();
}

void MapObject_Marker::Update() {
    StateContext.StateUpdate();
    state_ = StateContext.GetState();
}

void MapObject_Marker::OnSessionEnd() {
    collecting_ = false;
}
