/*
 * Lets the player tap a random drama marker, choose an option and have the choice sent to the
 * story, after which the marker goes back to the pool. SetData puts the marker straight into Idle,
 * whose click handler opens the option event. The answer returns through ChooseEventEndCallBack to
 * DoFinishRandomDrama, and its ending step switches to MoveOut. Once the map has been told to
 * wait, a cancelled choice or a vanished marker still leads to callbackBack.
 */
#include "island/map/markers/MapObject_DramaPoint_Random.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"

IDramaPoint_Random_State::IDramaPoint_Random_State(MapObject_DramaPoint_Random& owner) : IState(owner) {}

MapObject_DramaPoint_Random& IDramaPoint_Random_State::Point() const {
    return StateObjectAs<MapObject_DramaPoint_Random>();
}

void DramaPoint_Random_State_Idle::OnPointerClick(const engine::ui::PointerEventData*) {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    MapObject_DramaPoint_Random& point = Point();
    const std::string& id = point.DramaRandomValueStateData().ID;
    const OptionEventData* row = TableManager::OptionEventTable.GetData(id);
    // A missing row or another type ends the tap before MainGameWait, since no callback would
    // follow to answer the wait.
    if (row == nullptr || (row->Type != 0 && row->Type != 1))
        return;
    MapStatusActions::MainGameWait();
    engine::ObjRef<MapObject_DramaPoint_Random> self = &point;
    engine::LifetimeRef session = point.Session();
    IslandMapPorts::Story()->ShowChooseEvent(row->Type, id, MapManager::NowMapID(), 0, true,
                                             [self, session](bool isChoose, const std::string& dialogueID,
                                                             const IIslandStory::ChosenOption& chosen) {
                                                 // The marker may have been recycled while the choice
                                                 // was open; the answer is then dropped, but the map
                                                 // still gets its callback.
                                                 if (!self || !session.Alive()) {
                                                     MapStatusActions::callbackBack()();
                                                     return;
                                                 }
                                                 // The cast gives null for an empty context or
                                                 // another state, so the choice is applied while the
                                                 // marker is still Idle and not after it has begun to
                                                 // leave.
                                                 if (auto* idle = dynamic_cast<DramaPoint_Random_State_Idle*>(
                                                         self->DramaPoint_Random_StateContext_.State()))
                                                     idle->ChooseEventEndCallBack(isChoose, dialogueID,
                                                                                  chosen);
                                                 else
                                                     MapStatusActions::callbackBack()();
                                             });
}

void DramaPoint_Random_State_Idle::ChooseEventEndCallBack(bool isChoose, const std::string& dialogueID,
                                                          const IIslandStory::ChosenOption& data) {
    // Without a choice the marker stays Idle and can be tapped again.
    if (!isChoose) {
        MapStatusActions::callbackBack()();
        return;
    }
    MapObject_DramaPoint_Random& point = Point();
    // dialogueID and data are copied into the lambda because the parameters are references that
    // may not outlive this call. The false marks a first request, not a repeat.
    engine::RunOwned(point.Session(), [&point, dialogueID, data] {
        return point.DoFinishRandomDrama(dialogueID, data, false);
    }).Forget();
}

void DramaPoint_Random_State_MoveOut::StateStart() {
    Point().MoveOut();
}

eDramaPointState DramaPoint_Random_StateContext::GetState() const {
    const auto* state = static_cast<const IDramaPoint_Random_State*>(State());
    return state != nullptr ? state->State() : eDramaPointState::None;
}

void DramaPoint_Random_StateContext::OnPointerClick(const engine::ui::PointerEventData* event) {
    if (auto* state = static_cast<IDramaPoint_Random_State*>(State()))
        state->OnPointerClick(event);
}

void MapObject_DramaPoint_Random::SetData(::DramaRandomValueStateData record) {
    BeginSession();
    DramaPoint_Random_StateContext_.SetState(nullptr);
    state_ = eDramaPointState::None;
    // A pooled marker could otherwise carry over the flag of a request from its previous use.
    finishing_ = false;
    record_ = std::move(record);
    SetState(eDramaPointState::Idle);
}

void MapObject_DramaPoint_Random::SetState(eDramaPointState state) {
    std::shared_ptr<IDramaPoint_Random_State> next;
    switch (state) {
        case eDramaPointState::Idle:
            next = std::make_shared<DramaPoint_Random_State_Idle>(*this);
            break;
        case eDramaPointState::MoveOut:
            next = std::make_shared<DramaPoint_Random_State_MoveOut>(*this);
            break;
        // Hide lands here too: this marker has no hidden state, so the request changes nothing.
        default:
            return;
    }
    DramaPoint_Random_StateContext_.SetState(std::move(next));
    state_ = DramaPoint_Random_StateContext_.GetState();
}

void MapObject_DramaPoint_Random::MoveOut() {
    RecoverToPool();
}

// MapRequest::Run receives the finishing_ flag, the story call, the ending and a way to run again.
// The repeat passes the same dialogue and option, with isRepeatApi true.
engine::Task<void> MapObject_DramaPoint_Random::DoFinishRandomDrama(std::string dialogueID,
                                                                    IIslandStory::ChosenOption data,
                                                                    bool isRepeatApi) {
    return MapRequest::Run<MapObject_DramaPoint_Random>(
        *this, finishing_, isRepeatApi,
        [dialogueID, data, isRepeatApi] {
            // Map and character come from the chosen option, not from the values current at the
            // time of a repeat.
            return IslandMapPorts::Story()->FinishRandomDrama(data.NowMapID, data.NowUseCharacter, dialogueID,
                                                              data.ChooseIndex, isRepeatApi);
        },
        [this] { DoFinishRandomDrama_End(); },
        [dialogueID, data](MapObject_DramaPoint_Random& point) {
            return point.DoFinishRandomDrama(dialogueID, data, true);
        });
}

void MapObject_DramaPoint_Random::DoFinishRandomDrama_End() {
    finishing_ = false;
    SetState(eDramaPointState::MoveOut);
    // callbackBack is static and needs nothing from the marker, so it can follow MoveOut, which
    // hands the object to the pool.
    MapStatusActions::callbackBack()();
}

void MapObject_DramaPoint_Random::OnPointerClick(engine::ui::PointerEventData& event) {
    if (MainStatus() != eUIStatus::Show || !IsTap(&event))
        return;
    DramaPoint_Random_StateContext_.OnPointerClick(&event);
}

void MapObject_DramaPoint_Random::Update() {
    DramaPoint_Random_StateContext_.StateUpdate();
    state_ = DramaPoint_Random_StateContext_.GetState();
}
