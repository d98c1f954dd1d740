/*
 * Connects island map buildings with their popups in both directions. The Show methods turn a map
 * object into a BuildingRef, wait for the popup and show it with the close action; work places
 * name their own popup, while the others use a fixed type. Other methods find an existing work
 * place popup to query it or make it collect. MapBuildingObjects goes the other way, finding the
 * map object for a BuildingRef to refresh it or to start the festival progress.
 */
#include "screens/building/island/IslandBuildingScreens.h"

#include <utility>

#include "engine/tasks/RunOwned.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapStatusActions.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/buildings/MapObject_Building_Campfire.h"
#include "island/map/buildings/MapObject_Building_Lookout.h"
#include "island/map/buildings/MapObject_Building_Make.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/buildings/MapObject_Building_WorkPlace.h"
#include "island/map/ports/IslandMapPorts.h"
#include "player/map/MapManager.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingInstitute.h"
#include "screens/building/PopupUI_BuildingLookout.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingMeetingPlace.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "ui/station/UIStation.h"

namespace {

template <typename Popup>
engine::Task<void> Open(const MapObject_Building& object, IIslandBuildingScreens::Action close) {
    // The ref is taken before the await, so the map object is no longer needed once the popup
    // arrives, even if it was destroyed meanwhile.
    const BuildingRef building = IslandBuildingScreens::RefOf(object);
    Popup* popup = co_await UIStation::Instance().CallPopup<Popup>();
    popup->Show(building, std::move(close));
}

MapObject_Building* MapObjectOf(const BuildingRef& building) {
    MainGameSystem* scene = MainGameSystem::ExistingInstance();
    // No island scene means no map objects, so callers must handle null.
    if (scene == nullptr)
        return nullptr;
    for (const engine::ObjRef<MapObject_Building>& entry : scene->MapObject_Buildings) {
        MapObject_Building* object = entry.Get();
        // Entries whose object is gone are skipped. Only BuildingID is compared, so the ref is
        // expected to belong to the map now loaded.
        if (object != nullptr && object->BuildingSetting().ID == building.BuildingID)
            return object;
    }
    return nullptr;
}

PopupUI_BuildingWorkPlaceBase* WorkPlacePopup(const MapObject_Building_WorkPlace& object) {
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr)
        return nullptr;
    // The cast is unchecked: PopupName must name a popup derived from
    // PopupUI_BuildingWorkPlaceBase. A popup that is not found stays null.
    return static_cast<PopupUI_BuildingWorkPlaceBase*>(station->FindPopup(object.PopupName()));
}

}  // namespace

BuildingRef IslandBuildingScreens::RefOf(const MapObject_Building& building) {
    // The map id is that of the current map, not read from the building, so the ref should be made
    // while the building's map is the active one.
    return BuildingRef{MapManager::NowMapID(), building.BuildingSetting().ID,
                       building.BuildingSetting().BuildingType};
}

engine::Task<void> IslandBuildingScreens::ShowBuildingUpgrade(MapObject_Building& building, Action close) {
    // This and the similar methods below are not coroutines. They return Open's task, which takes
    // over the close action.
    return Open<PopupUI_BuildingUpgrade>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingStorage(MapObject_Building& building, Action close) {
    return Open<PopupUI_BuildingStorage>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingInstitute(MapObject_Building& building, Action close) {
    return Open<PopupUI_BuildingInstitute>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingCampfire(MapObject_Building_Campfire& building,
                                                               Action close) {
    return Open<PopupUI_BuildingCampfire>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingLookout(MapObject_Building_Lookout& building,
                                                              Action close) {
    return Open<PopupUI_BuildingLookout>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingMake(MapObject_Building_Make& building, Action close) {
    return Open<PopupUI_BuildingMake>(building, std::move(close));
}
engine::Task<void> IslandBuildingScreens::ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace& building,
                                                                   Action close) {
    return Open<PopupUI_BuildingMeetingPlace>(building, std::move(close));
}

engine::Task<void> IslandBuildingScreens::ShowBuildingWorkPlace(MapObject_Building_WorkPlace& building,
                                                                Action close) {
    const BuildingRef ref = RefOf(building);
    // The popup depends on the work place, so it is requested by name and its type is checked
    // afterwards.
    PopupUIBase* found = co_await UIStation::Instance().CallPopup(building.PopupName());
    auto* popup = dynamic_cast<PopupUI_BuildingWorkPlaceBase*>(found);
    // A missing popup or one of another type ends the task here, and the close action is not
    // called.
    if (popup == nullptr)
        co_return;
    // The map object marks a finished job and then asks the popup to collect it.
    popup->MapOwnsFinish = true;
    popup->Show(ref, std::move(close));
}

bool IslandBuildingScreens::IsWorkPlacePopupShow(const MapObject_Building_WorkPlace& building) {
    // Work places can share a popup name, so a visible popup is not enough: it must also be bound
    // to this building's id. A popup still waiting to show counts as shown.
    PopupUI_BuildingWorkPlaceBase* popup = WorkPlacePopup(building);
    return popup != nullptr && popup->IsShowOrWait() && popup->Building() &&
           popup->Building()->BuildingID == building.BuildingSetting().ID;
}

void IslandBuildingScreens::CheckRewardItem(MapObject_Building_WorkPlace& building) {
    // Without an existing popup nothing happens here. The building only serves to find the popup
    // by name; its id is not compared.
    if (PopupUI_BuildingWorkPlaceBase* popup = WorkPlacePopup(building))
        popup->CheckRewardItem();
}

// Does nothing when the scene is absent or has no object for this building.
void MapBuildingObjects::RefreshBuilding(const BuildingRef& building) {
    // SetData reads the record again and sets state, sub-state, countdowns and icons from it.
    if (MapObject_Building* object = MapObjectOf(building))
        object->SetData(object->BuildingSetting());
}

void MapBuildingObjects::ShowFestivalProgress(const BuildingRef& meetingPlace, int charID) {
    // Without the island scene (a development run from the lobby) the progress opens all the same.
    auto* place = dynamic_cast<MapObject_Building_MeetingPlace*>(MapObjectOf(meetingPlace));
    if (place != nullptr)
        place->GetBuildingValueStateData();
    // The progress screen can outlive the meeting place, so the fast pass action holds a reference
    // it can test and does nothing once the object is gone.
    engine::ObjRef<MapObject_Building_MeetingPlace> self = place;
    const IIslandWorkScreens::Action& leave = MapStatusActions::callbackLeave();
    IIslandWorkScreens::Action fastPassClear = [self] {
        if (self)
            self->FastPassNext();
    };
    // The task is tied to the meeting place's session when there is one, and otherwise to the UI
    // station, so it has an owner in both cases.
    engine::LifetimeRef owner = place != nullptr ? place->Session() : UIStation::Instance().Lifetime();
    // The captures are copies, including the function behind the leave reference, because the task
    // can still run after this method returns. The same leave action is passed for both leave
    // arguments.
    engine::RunOwned(owner, [charID, leave, fastPassClear] {
        return IslandMapPorts::WorkScreens()->ShowMissionProgress_GameTasksIn(charID, nullptr, leave, leave,
                                                                              fastPassClear);
    }).Forget();
    // Forget does not wait, so the map object gets its state and sub-state from its building data
    // without waiting for the progress screen to finish.
    if (place != nullptr) {
        place->SetState(place->BuildingValueStateData().State);
        place->SetSubState(place->BuildingValueStateData().SubState);
    }
}
