/*
 * Chooses a popup type from a building's level and kind, fetches it from the station and shows it.
 * The task completes when the popup has been shown, not when it closes; closing is reported
 * through the callback alone.
 */
#include "screens/building/BuildingPopups.h"

#include <utility>

#include "data/map/BuildingSetting.h"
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

// The building and the callback are taken by value because they must survive the wait for the
// popup. The result is true whenever this returns, so false can come only from Open's default
// case.
template <typename Popup>
engine::Task<bool> Show(BuildingRef building, std::function<void()> close) {
    Popup* popup = co_await UIStation::Instance().CallPopup<Popup>();
    popup->Show(building, std::move(close));
    co_return true;
}

}  // namespace

engine::Task<bool> BuildingPopups::Open(BuildingRef building, std::function<void()> close) {
    // The level is tested before the kind, so at level 0 even a kind that has no case below opens
    // the upgrade sheet and gives true.
    if (building.Level() < 1)
        co_return co_await Show<PopupUI_BuildingUpgrade>(building, std::move(close));
    switch (building.BuildingType) {
        case BuildingSetting::Type_House:
        case BuildingSetting::Type_Farmland:
        case BuildingSetting::Type_Barn:
        case BuildingSetting::Type_KitchenPlus:
            co_return co_await Show<PopupUI_BuildingMake>(building, std::move(close));
        case BuildingSetting::Type_Campfire:
            co_return co_await Show<PopupUI_BuildingCampfire>(building, std::move(close));
        case BuildingSetting::Type_MeetingPlace:
            co_return co_await Show<PopupUI_BuildingMeetingPlace>(building, std::move(close));
        case BuildingSetting::Type_Storage:
            co_return co_await Show<PopupUI_BuildingStorage>(building, std::move(close));
        case BuildingSetting::Type_Lookout:
            co_return co_await Show<PopupUI_BuildingLookout>(building, std::move(close));
        case BuildingSetting::Type_WorkPlace:
            co_return co_await Show<PopupUI_BuildingWorkPlace>(building, std::move(close));
        case BuildingSetting::Type_MachineWorkPlace:
            co_return co_await Show<PopupUI_BuildingMachineWorkPlace>(building, std::move(close));
        case BuildingSetting::Type_Institute:
            co_return co_await Show<PopupUI_BuildingInstitute>(building, std::move(close));
        default:
            // No popup will close here, so the callback is dropped without being run; a caller
            // that waits for it must look at the result.
            co_return false;
    }
}
