/*
 * Declares the building port's notice-backed implementation, which holds no data, so one shared
 * instance can fill the slot and be replaced by another implementation of the interface without
 * carrying anything over.
 */
#pragma once

#include "island/map/ports/IIslandBuildingScreens.h"

// The building screens while subsystem 17 does not exist: a notice naming each.
class NoticeIslandBuildingScreens final : public IIslandBuildingScreens {
public:
    // The building is not used, so its state has no influence on the notice.
    engine::Task<void> ShowBuildingUpgrade(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingStorage(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingInstitute(MapObject_Building& building, Action close) override;
    engine::Task<void> ShowBuildingCampfire(MapObject_Building_Campfire& building, Action close) override;
    engine::Task<void> ShowBuildingLookout(MapObject_Building_Lookout& building, Action close) override;
    engine::Task<void> ShowBuildingMake(MapObject_Building_Make& building, Action close) override;
    engine::Task<void> ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace& building,
                                                Action close) override;
    // Unlike its neighbours it reads the building, to ask for its popup name.
    engine::Task<void> ShowBuildingWorkPlace(MapObject_Building_WorkPlace& building, Action close) override;
    // No crafting popup ever opens, so none is shown.
    bool IsWorkPlacePopupShow(const MapObject_Building_WorkPlace& building) override;
    // An empty action here; callers get no sign that a reward was looked for.
    void CheckRewardItem(MapObject_Building_WorkPlace& building) override;
};
