/*
 * Runs the meeting place around the island's festival: taps lead to the repair, the building's
 * sheet or the mission in progress, and the sub-states show or hide the festival objects. SetData
 * subscribes to the festival countdown owned by the mission service, whose signals drive the time
 * display and the return to None. CheckShowMissionProgress either starts the festival or opens the
 * progress sheet. Both ways back, DoStartFestival_End and FastPassNext, reload the saved record
 * and then apply the states that differ from those shown.
 */
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"

#include <utility>

#include "data/save/SaveDataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "island/map/MapGameAPI.h"
#include "island/map/MapRequest.h"
#include "island/map/MapStatusActions.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/GameElementTime.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"

namespace {

// Lets the sub-states switch objects without testing them first; an unset reference is passed
// over.
void SetShown(const engine::ObjRef<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The states and sub-states hold a plain MapObject_Building. The cast holds because NewState and
// NewSubState create them with this class as their building.
MapObject_Building_MeetingPlace& MeetingPlace(MapObject_Building& building) {
    return static_cast<MapObject_Building_MeetingPlace&>(building);
}

// Both the dialogue back and the festival object count as the marker. The null test comes first,
// so a click that hit nothing cannot match a marker that is unset.
bool HitsFestivalMarker(MapObject_Building_MeetingPlace& place, const engine::ui::PointerEventData* event) {
    engine::GameObject* hit = MapObject::HitObject(event);
    return hit != nullptr && (hit == place.ObjectDialogueBack.Get() || hit == place.ObjectFestival.Get());
}

}  // namespace

void MapObject_Building_MeetingPlace::OpenKindSheet() {
    MapStatusActions::MainGameWait();
    MapObject_Building_MeetingPlace* target = this;
    engine::RunOwned(Session(), [target] {
        return IslandMapPorts::BuildingScreens()->ShowBuildingMeetingPlace(*target,
                                                                           MapStatusActions::callbackBack());
    }).Forget();
}

void BuildingMeetingState_Idle::OnPointerClick(const engine::ui::PointerEventData* event) {
    SoundManager_Click();
    MapObject_Building_MeetingPlace& place = MeetingPlace(Building());
    // The marker is tested before the level, so a tap on it leads to the mission even where a tap
    // beside it would open the repair.
    if (HitsFestivalMarker(place, event)) {
        // The fast-pass action may run long after this click, so it holds a checked reference
        // rather than the bare one.
        engine::ObjRef<MapObject_Building_MeetingPlace> self = &place;
        place.CheckShowMissionProgress([self] {
            if (self)
                self->FastPassNext();
        });
        return;
    }
    if (place.BuildingValueStateData().Level < 1) {
        OpenRepair();
        return;
    }
    place.OpenKindSheet();
}

void BuildingMeetingState_Upgrading::OnPointerClick(const engine::ui::PointerEventData* event) {
    SoundManager_Click();
    MapObject_Building_MeetingPlace& place = MeetingPlace(Building());
    // Below level 1 a tap anywhere on the building shows the progress of the work. The fast pass
    // given here is the plain back action; unlike the idle state's, it does not go through
    // FastPassNext.
    if (HitsFestivalMarker(place, event) || place.BuildingValueStateData().Level < 1) {
        place.CheckShowMissionProgress(MapStatusActions::callbackBack());
        return;
    }
    place.OpenKindSheet();
}

// Hides all three objects whatever was shown before, which makes it a valid starting point as well
// as a way out of either other sub-state.
void BuildingMeetingSubState_None::StateStart() {
    MapObject_Building_MeetingPlace& place = MeetingPlace(Building());
    SetShown(place.ObjectFestival, false);
    SetShown(place.GameElementChallenge, false);
    SetShown(place.ObjectFestivalGroup, false);
}

void BuildingMeetingSubState_WaitChallenge::StateStart() {
    MapObject_Building_MeetingPlace& place = MeetingPlace(Building());
    SetShown(place.ObjectFestival, true);
    SetShown(place.GameElementChallenge, true);
    SetShown(place.ObjectFestivalGroup, false);
}

// The festival group is left alone, since this sub-state's own start has already hidden it.
void BuildingMeetingSubState_WaitChallenge::StateEnd() {
    MapObject_Building_MeetingPlace& place = MeetingPlace(Building());
    SetShown(place.ObjectFestival, false);
    SetShown(place.GameElementChallenge, false);
}

// Touches the group alone and relies on the end of WaitChallenge to have hidden the marker and the
// challenge element.
void BuildingMeetingSubState_Festivaling::StateStart() {
    SetShown(MeetingPlace(Building()).ObjectFestivalGroup, true);
}

void BuildingMeetingSubState_Festivaling::StateEnd() {
    SetShown(MeetingPlace(Building()).ObjectFestivalGroup, false);
}

void MapObject_Building_MeetingPlace::SetData(::BuildingSetting setting) {
    SetDataBase(std::move(setting), true);
    starting_ = false;
    CDSystem_Festival& festival = PlayerServices::Missions()->FestivalCountdown(MapManager::NowMapID());
    // Called by hand before the signals are connected: a festival may have ended before this
    // building was set up, and no finish signal would then arrive to reset the saved Festivaling
    // sub-state.
    OnCDFinish_Festival(festival);
    Keep(festival.OnCDStateChange.Connect([this](CDSystem& cd) { OnCDStateChange_Festival(cd); }));
    Keep(festival.OnCDTimeChange.Connect([this](CDSystem& cd) { OnCDTimeChange_Festival(cd); }));
    Keep(festival.OnCDFinish.Connect([this](CDSystem& cd) { OnCDFinish_Festival(cd); }));
    SetBuildingNameState(eBuildingNameState::Hide);
}

std::shared_ptr<IBuildingState> MapObject_Building_MeetingPlace::NewState(eBuildingState state) {
    switch (state) {
        case eBuildingState::Idle:
            return std::make_shared<BuildingMeetingState_Idle>(*this);
        case eBuildingState::Upgrading:
            return std::make_shared<BuildingMeetingState_Upgrading>(*this);
        default:
            // FinishUpgrade and other states not replaced here come from the base class.
            return MapObject_Building::NewState(state);
    }
}

std::shared_ptr<IBuildingSubState> MapObject_Building_MeetingPlace::NewSubState(eBuilding_SubState state) {
    switch (state) {
        case eBuilding_SubState::None:
            return std::make_shared<BuildingMeetingSubState_None>(*this);
        case eBuilding_SubState::WaitChallenge:
            return std::make_shared<BuildingMeetingSubState_WaitChallenge>(*this);
        case eBuilding_SubState::Festivaling:
            return std::make_shared<BuildingMeetingSubState_Festivaling>(*this);
        default:
            return nullptr;
    }
}

// Does nothing unless the record says Festivaling while the mission service reports no running
// festival. That makes it harmless to call at set-up, when the festival may still be running.
void MapObject_Building_MeetingPlace::OnCDFinish_Festival(CDSystem&) {
    if (BuildingValueStateData().SubState == eBuilding_SubState::Festivaling &&
        !PlayerServices::Missions()->IsFestivalWorking(MapManager::NowMapID()))
        SetSubState(eBuilding_SubState::None);
}

// The time element is visible during CoolDown and hidden in any other countdown state.
void MapObject_Building_MeetingPlace::OnCDStateChange_Festival(CDSystem& cd) {
    if (GameElementTime_Festival)
        GameElementTime_Festival->GetGameObject().SetActive(cd.State() == eCDState::CoolDown);
}

void MapObject_Building_MeetingPlace::OnCDTimeChange_Festival(CDSystem& cd) {
    // The total comes from the mission service and the remainder from the countdown, so with a
    // total of 600 and 150 left the element is given 600 and 150.
    if (GameElementTime_Festival)
        GameElementTime_Festival->SetData(PlayerServices::Missions()->GetTotalSecond(MapManager::NowMapID()),
                                          cd.RemainSecond());
}

// The wait begins before the branch, so both outcomes have to end it: the festival start through
// the callback given to StartFestival, the sheet through its back and leave callbacks.
void MapObject_Building_MeetingPlace::CheckShowMissionProgress(std::function<void()> fastPass) {
    const int charID = BuildingValueStateData().CharID;
    MapStatusActions::MainGameWait();
    SaveDataSystem& save = SaveDataSystem::Instance();
    const WorkValueStateData& work = save.Get_WorkValueStateData(charID);
    const MissionValueStateData& mission = save.Get_MissionValueStateData(work);
    // Both conditions must hold to start the festival, and fastPass is then dropped unused.
    // Another work type, or a festival whose TasksFinish is not 1, opens the progress sheet.
    if (mission.WorkType == eWorkType::Festival && mission.TasksFinish == 1) {
        engine::RunOwned(Session(), [this, charID] { return DoStartFestival(charID, true, false); }).Forget();
        return;
    }
    engine::RunOwned(Session(), [charID, fastPass = std::move(fastPass)] {
        return IslandMapPorts::WorkScreens()->ShowMissionProgress(
            charID, MapStatusActions::callbackBack(), MapStatusActions::callbackLeave(),
            MapStatusActions::callbackLeave(), fastPass);
    }).Forget();
}

void MapObject_Building_MeetingPlace::FastPassNext() {
    // The first pair of parentheses fetches the back action and the second runs it.
    MapStatusActions::callbackBack()();
    GetBuildingValueStateData();
    // The record has just been reloaded, so it is compared with what the map object shows. If the
    // record says Idle and the object is still Upgrading, Idle is set; equal values are left alone
    // so that a state is not entered anew.
    if (BuildingValueStateData().State != State())
        SetState(BuildingValueStateData().State);
    if (BuildingValueStateData().SubState != SubState())
        SetSubState(BuildingValueStateData().SubState);
}

engine::Task<void> MapObject_Building_MeetingPlace::DoStartFestival(int charID, bool isChallengeClear,
                                                                    bool isRepeatApi) {
    // The request helper gets starting_ by name together with the call, the ending and the way to
    // repeat. The repeat keeps charID and isChallengeClear and changes isRepeatApi to true.
    return MapRequest::Run<MapObject_Building_MeetingPlace>(
        *this, starting_, isRepeatApi,
        [charID, isChallengeClear, isRepeatApi] {
            // The callback ignores its bool, so either value runs the back action.
            return MapGameAPI::FestivalManager()->StartFestival(
                charID, isChallengeClear, [](bool) { MapStatusActions::callbackBack()(); }, isRepeatApi);
        },
        [this] { DoStartFestival_End(); },
        [charID, isChallengeClear](MapObject_Building_MeetingPlace& place) {
            return place.DoStartFestival(charID, isChallengeClear, true);
        });
}

void MapObject_Building_MeetingPlace::DoStartFestival_End() {
    // Cleared first, so the next start is possible whatever the states applied below are.
    starting_ = false;
    GetBuildingValueStateData();
    if (BuildingValueStateData().State != State())
        SetState(BuildingValueStateData().State);
    if (BuildingValueStateData().SubState != SubState())
        SetSubState(BuildingValueStateData().SubState);
}
