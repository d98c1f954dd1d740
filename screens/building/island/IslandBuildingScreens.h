#pragma once

#include "island/map/ports/IIslandBuildingScreens.h"
#include "screens/building/IBuildingMapObjects.h"

// The building popups as the island's buildings open them, and the buildings' map objects as the
// popups bring them up to date after a change (their record, state, countdowns and product icons).
class IslandBuildingScreens final : public IIslandBuildingScreens {
public:
    engine::Task<void> ShowBuildingUpgrade(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingStorage(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingInstitute(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingCampfire(MapObject_Building_Campfire& building, Action close) override;
    engine::Task<void> ShowBuildingLookout(MapObject_Building_Lookout& building, Action close) override;
    engine::Task<void> ShowBuildingMake(MapObject_Building_Make& building, Action close) override;
    engine::Task<void> ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace& building,
                                                Action close) override;
    engine::Task<void> ShowBuildingWorkPlace(MapObject_Building_WorkPlace& building, Action close) override;
    bool IsWorkPlacePopupShow(const MapObject_Building_WorkPlace& building) override;
    void CheckRewardItem(MapObject_Building_WorkPlace& building) override;

    // The building of a map object on the island shown.
    static BuildingRef RefOf(const MapObject_Building& building);
};

// The map objects of the island scene as the popups refresh them.
class MapBuildingObjects final : public IBuildingMapObjects {
public:
    void RefreshBuilding(const BuildingRef& building) override;
    void ShowFestivalProgress(const BuildingRef& meetingPlace, int charID) override;
};
