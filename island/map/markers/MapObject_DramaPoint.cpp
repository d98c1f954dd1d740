/*
 * Shows a story point on the map, plays its dialogue on a tap and returns the object to the pool.
 * A small state machine does the work: SetState builds a state object, the context holds it, and
 * state_ mirrors the context's answer for quick checks. SetData starts in Hide, and CheckShow
 * moves on to Idle once area, story progress and song library agree. From Idle the point reaches
 * MoveOut after its dialogue, or at once if that was read before.
 */
#include "island/map/markers/MapObject_DramaPoint.h"

#include <charconv>
#include <utility>

#include "core/pool/PoolSystem.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/events/Collider2D.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"
#include "songs/SongLib.h"

IDramaPointState::IDramaPointState(MapObject_DramaPoint& owner) : IState(owner) {}

MapObject_DramaPoint& IDramaPointState::Point() const {
    return StateObjectAs<MapObject_DramaPoint>();
}

void DramaPointState_Hide::StateStart() {
    Point().ShowGroup(false);
    if (Point().Collider2DRoot)
        Point().Collider2DRoot->SetEnabled(false);
}

void DramaPointState_Idle::StateStart() {
    MapObject_DramaPoint& point = Point();
    point.ShowGroup(true);
    if (point.Collider2DRoot)
        point.Collider2DRoot->SetEnabled(true);
    if (IslandMapPorts::Story()->IsReadedMapEventPoint(point.DramaPointSetting().DialogueID))
        point.SetState(eDramaPointState::MoveOut);
}

void DramaPointState_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    MapStatusActions::MainGameWait();
    MapObject_DramaPoint& point = Point();
    // The point is pooled, so a live pointer may already serve another setting by the time the
    // dialogue ends. The session tells the two apart, and MoveOut needs both checks to pass.
    engine::ObjRef<MapObject_DramaPoint> self = &point;
    engine::LifetimeRef session = point.Session();
    IslandMapPorts::Story()->Dialogue_MapEventPoint(point.DramaPointSetting().DialogueID, false,
                                                    [self, session] {
                                                        if (self && session.Alive())
                                                            self->SetState(eDramaPointState::MoveOut);
                                                        // Outside the check, so that the map gets its
                                                        // callback even when the point is gone.
                                                        MapStatusActions::callbackBack()();
                                                    });
}

void DramaPointState_MoveOut::StateStart() {
    Point().MoveOutGame();
}

// The cast relies on SetState putting nothing but IDramaPointState objects into this context. An
// empty context, as SetData leaves it for a moment, reads as None.
eDramaPointState DramaPointStateContext::GetState() const {
    const auto* state = static_cast<const IDramaPointState*>(State());
    return state != nullptr ? state->State() : eDramaPointState::None;
}

void DramaPointStateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IDramaPointState*>(State()))
        state->OnPointerClick(event);
}

void MapObject_DramaPoint::SetData(::DramaPointSetting setting) {
    BeginSession();
    // Drops the state of the previous use before the setting changes. Hide must then be set before
    // CheckShow, which returns at once from every other state.
    DramaPointStateContext_.SetState(nullptr);
    state_ = eDramaPointState::None;
    setting_ = std::move(setting);
    GetTransform().SetPosition({setting_.Pos.x, setting_.Pos.y, 0.0f});
    SetState(eDramaPointState::Hide);
    Keep(AreaManager::OnAreaUnlock().Connect([this](int mapID, int areaID) { OnAreaUnlock(mapID, areaID); }));
    Keep(MapManager::OnMainStoryProgressChange().Connect([this] { CheckShow(); }));
    CheckShow();
}

void MapObject_DramaPoint::SetState(eDramaPointState state) {
    std::shared_ptr<IDramaPointState> next;
    switch (state) {
        case eDramaPointState::Hide:
            next = std::make_shared<DramaPointState_Hide>(*this);
            break;
        case eDramaPointState::Idle:
            next = std::make_shared<DramaPointState_Idle>(*this);
            break;
        case eDramaPointState::MoveOut:
            next = std::make_shared<DramaPointState_MoveOut>(*this);
            break;
        // None and unknown values leave the current state in place.
        default:
            return;
    }
    DramaPointStateContext_.SetState(std::move(next));
    // Read back instead of copied from the argument: Idle's StateStart may itself call SetState
    // with MoveOut, so the requested state need not be the current one.
    state_ = DramaPointStateContext_.GetState();
}

int MapObject_DramaPoint::DialogueProgress(const std::string& dialogueID) {
    const std::vector<DialogueData>* rows = TableManager::DialogueTable.GetData(dialogueID);
    if (rows == nullptr || rows->empty())
        return -1;
    const std::string& text = rows->front().Parameter2;
    int value = 0;
    // The whole text has to be a number: "12" gives 12, while "12a" stops early and an empty text
    // fails to parse, so both give -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return -1;
    return value;
}

void MapObject_DramaPoint::CheckShow() {
    if (state_ != eDramaPointState::Hide)
        return;
    const int mapID = MapManager::NowMapID();
    if (!IslandGameAPI::AreaManager()
             ->AreaManager_Getter()
             .GetAreaValueStateData(mapID, setting_.AreaID)
             .IsUnlock())
        return;
    const int progress = DialogueProgress(setting_.DialogueID);
    if (progress < 0) {
        engine::Log::Warning("MapObject_DramaPoint " + std::to_string(setting_.ID) + ": the dialogue " +
                             setting_.DialogueID + " has no story progress; the point stays hidden");
        return;
    }
    // The point opens one step ahead of its dialogue: with progress 5, a MainStoryProgress of 4 is
    // enough (4 + 1 >= 5) and 3 is not.
    if (MapManager::GetMapValueStateData(mapID).MainStoryProgress + 1 >= progress &&
        !SongLib::CheckDisableEvents(setting_.DialogueID))
        SetState(eDramaPointState::Idle);
}

void MapObject_DramaPoint::OnAreaUnlock(int, int) {
    CheckShow();
}

void MapObject_DramaPoint::ShowGroup(bool shown) {
    if (ObjectGroup)
        ObjectGroup->SetActive(shown);
}

void MapObject_DramaPoint::MoveOutGame() {
    RecoverToPool();
}

void MapObject_DramaPoint::OnPointerClick(engine::ui::PointerEventData& event) {
    if (MainStatus() != eUIStatus::Show || !IsTap(&event))
        return;
    DramaPointStateContext_.OnPointerClick(&event);
}

void MapObject_DramaPoint::Update() {
    DramaPointStateContext_.StateUpdate();
    // StateUpdate may change the state, so the mirror is refreshed afterwards.
    state_ = DramaPointStateContext_.GetState();
}
