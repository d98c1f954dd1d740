#pragma once

#include <functional>
#include <string>

#include "core/services/ServerAPIResult.h"
#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"
#include "engine/core/ObjRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "island/map/MapObject.h"
#include "island/map/markers/MarkerStates.h"

// The skeleton of every mission marker on the island (mission point, game task, activity task, hunting
// area): a state machine over the mission's saved record, the tap gate on the map's status, the start
// and progress popups and the collect step with its failure handler. Collecting runs once at a time.
class MapObject_Marker : public MapObject, public engine::ui::IPointerClickHandler {
public:
    engine::ObjRef<engine::SpriteRenderer> AreaSquare;
    engine::ObjRef<engine::GameObject> ObjectGroup;
    engine::ObjRef<engine::GameObject> GameElementFailed;
    engine::ObjRef<engine::GameObject> GameElementComplete;
    engine::ObjRef<engine::GameObject> GameElementChallenge;
    MarkerStateContext StateContext;

    eMissionPointState State() const { return state_; }
    const ::MissionValueStateData& MissionValueStateData() const { return record_; }
    ::MissionValueStateData& MissionValueStateData() { return record_; }
    // The hunting area of the record in the layout of the island shown (a default one when it has none).
    const ::HuntAreaSetting& HuntAreaSetting() const { return huntAreaSetting_; }

    // Replaces the marker's record by the current one.
    virtual void GetMissionValueStateData() = 0;
    // A new state object for the values the kind accepts; others leave the state in place.
    void SetState(eMissionPointState state);
    virtual bool AcceptsState(eMissionPointState state) const;

    void OnPointerClick(engine::ui::PointerEventData& event) override;
    void OnPointerClick_Simulate(const engine::ui::PointerEventData* event);
    // Takes the marker off the map.
    void MoveOutGame();
    void ShowGroup(bool shown);

    // The kind's steps, run by the states.
    virtual engine::Task<void> OpenStartPopup() = 0;
    // The fast-pass action given to the progress popup.
    virtual std::function<void()> FastPassAction();
    virtual engine::Task<ServerAPIResult> FinishCall(bool isRepeatApi) = 0;
    // After a successful collect of a cleared (true) or failed (false) work.
    virtual void AfterCollect(bool cleared);
    // The collect step; the failure goes to the handler of its code with a repeat and the way back.
    engine::Task<void> DoCollect(bool isRepeatApi);
    bool Collecting() const { return collecting_; }
    // Reloads the record and shows it again.
    virtual void ResetData();
    // The kind's template (the pool it returns to).
    virtual const char* Template() const = 0;

protected:
    void Update() override;
    void OnSessionEnd() override;
    // Starts a new session and clears what an earlier one showed.
    void BeginMarker();
    void SetHuntAreaFromLayout(int huntID);
    void LoadSearchPointPicture(int searchPointID);
    // The fast-pass action of a kind with a next step: the marker's FastPassNext while the marker and
    // its session live, else only the way back.
    template <typename Kind>
    static std::function<void()> FastPassWhileShown(Kind& marker) {
        engine::ObjRef<Kind> self = &marker;
        engine::LifetimeRef session = marker.Session();
        return [self, session] {
            if (self && session.Alive())
                self->FastPassNext();
            else
                GoBack();
        };
    }
    // The map status's way back.
    static void GoBack();

    ::MissionValueStateData record_;
    ::HuntAreaSetting huntAreaSetting_;
    eMissionPointState state_ = eMissionPointState::None;

private:
    bool collecting_ = false;
    int pictureGeneration_ = 0;
};
