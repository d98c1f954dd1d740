#pragma once

#include <functional>

#include "engine/tasks/Task.h"

class MapObject_Building;
class MapObject_Building_Campfire;
class MapObject_Building_Lookout;
class MapObject_Building_Make;
class MapObject_Building_MeetingPlace;
class MapObject_Building_WorkPlace;

// The building screens that the island's buildings open. Each Show obtains its popup,
// opens it for the building and runs `close` once when it closes (the map then takes taps again); it
// completes once the popup is shown. Registered in IslandMapPorts by the building screens.
class IIslandBuildingScreens {
public:
    using Action = std::function<void()>;
    virtual ~IIslandBuildingScreens() = default;

    // PopupUI_BuildingUpgrade: the repair and upgrade sheet.
    virtual engine::Task<void> ShowBuildingUpgrade(MapObject_Building& building, Action close) = 0;
    // PopupUI_BuildingStorage and PopupUI_BuildingInstitute.
    virtual engine::Task<void> ShowBuildingStorage(MapObject_Building& building, Action close) = 0;
    virtual engine::Task<void> ShowBuildingInstitute(MapObject_Building& building, Action close) = 0;
    // PopupUI_BuildingCampfire: the order board (its batch re-sets the slot countdowns).
    virtual engine::Task<void> ShowBuildingCampfire(MapObject_Building_Campfire& building, Action close) = 0;
    // PopupUI_BuildingLookout.
    virtual engine::Task<void> ShowBuildingLookout(MapObject_Building_Lookout& building, Action close) = 0;
    // PopupUI_BuildingMake: the production sheet (its batch re-sets the product countdown and the icons).
    virtual engine::Task<void> ShowBuildingMake(MapObject_Building_Make& building, Action close) = 0;
    // PopupUI_BuildingMeetingPlace: the festival sheet.
    virtual engine::Task<void> ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace& building,
                                                        Action close) = 0;

    // The crafting popups of the workplace kinds: PopupUI_BuildingWorkPlace, PopupUI_BuildingMachineWorkPlace
    // and PopupUI_BuildingKitchenPlus, by the kind of the object. While one is open it follows the object's
    // make countdown and collects a finished product itself.
    virtual engine::Task<void> ShowBuildingWorkPlace(MapObject_Building_WorkPlace& building,
                                                     Action close) = 0;
    // The object's crafting popup is shown or opening.
    virtual bool IsWorkPlacePopupShow(const MapObject_Building_WorkPlace& building) = 0;
    // The open popup's check of a finished product (it collects through the object's GetReward).
    virtual void CheckRewardItem(MapObject_Building_WorkPlace& building) = 0;
};
