/*
 * Answers requests for building popups by forwarding a popup name and the caller's close action to
 * IslandNotice. The building argument is ignored except for a workplace, which supplies the popup
 * name itself. Since the notice's task does not wait for dismissal, a caller that must act after
 * the popup goes away has to do so in `close`. The two remaining calls are plain answers with no
 * effect on the building.
 */
#include "island/map/ports/NoticeIslandBuildingScreens.h"

#include <utility>

#include "island/map/buildings/MapObject_Building_WorkPlace.h"
#include "island/map/ports/IslandNotice.h"

// `close` is moved on into the notice, so this object keeps no state between calls and can serve
// several requests.
engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingUpgrade(MapObject_Building&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingUpgrade", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingStorage(MapObject_Building&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingStorage", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingInstitute(MapObject_Building&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingInstitute", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingCampfire(MapObject_Building_Campfire&,
                                                                     Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingCampfire", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingLookout(MapObject_Building_Lookout&,
                                                                    Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingLookout", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingMake(MapObject_Building_Make&, Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingMake", std::move(close));
}

engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace&,
                                                                         Action close) {
    return IslandNotice::ScreenNotReady("PopupUI_BuildingMeetingPlace", std::move(close));
}

// The name comes from the building because workplaces share this one entry point; a fixed string
// would give them the same notice. PopupName() must match the suffix of an "IslandScreen_" entry
// in the UI table for the name to be translated.
engine::Task<void> NoticeIslandBuildingScreens::ShowBuildingWorkPlace(MapObject_Building_WorkPlace& building,
                                                                      Action close) {
    return IslandNotice::ScreenNotReady(building.PopupName(), std::move(close));
}

bool NoticeIslandBuildingScreens::IsWorkPlacePopupShow(const MapObject_Building_WorkPlace&) {
    return false;
}

// Does nothing: no reward is examined and the workplace stays as it was.
void NoticeIslandBuildingScreens::CheckRewardItem(MapObject_Building_WorkPlace&) {}
