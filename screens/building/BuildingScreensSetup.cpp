/*
 * Registers the templates of the building popups and of the list elements in one pass, through
 * static calls that take no arguments and return nothing used here.
 */
#include "screens/building/BuildingScreensSetup.h"

#include "screens/building/ElementBuildingMake.h"
#include "screens/building/ElementBuildingMakePrpgress.h"
#include "screens/building/ElementBuildingMeetingPlace.h"
#include "screens/building/ElementWorkPlaceMake.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "screens/building/PopupUI_BuildingInstitute.h"
#include "screens/building/PopupUI_BuildingLookout.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingMakeAddSpace.h"
#include "screens/building/PopupUI_BuildingMeetingPlace.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_BuildingWorkPlaceFinish.h"
#include "screens/building/PopupUI_LookoutAddManpower.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "screens/building/PopupUI_SkipChoice_Fake.h"

// The popup types that BuildingPopups::Open requests from the station are all in this list. A
// popup type added there needs its line here too, and this must have run before the first popup is
// requested.
void BuildingScreensSetup::Register() {
    // The element templates come ahead of the popup named after the same feature, here and for the
    // workplace and the meeting place.
    ElementBuildingMake::RegisterTemplate();
    ElementBuildingMakePrpgress::RegisterTemplate();
    PopupUI_BuildingMake::RegisterTemplate();
    PopupUI_BuildingMakeAddSpace::RegisterTemplate();
    // Reached in two ways: from Open below level 1 and from the upgrade button in the head of the
    // other popups.
    PopupUI_BuildingUpgrade::RegisterTemplate();
    PopupUI_SkipChoice::RegisterTemplate();
    PopupUI_SkipChoice_Fake::RegisterTemplate();
    ElementWorkPlaceMake::RegisterTemplate();
    PopupUI_BuildingWorkPlace::RegisterTemplate();
    PopupUI_BuildingMachineWorkPlace::RegisterTemplate();
    PopupUI_BuildingKitchenPlus::RegisterTemplate();
    PopupUI_BuildingWorkPlaceFinish::RegisterTemplate();
    PopupUI_BuildingCampfire::RegisterTemplate();
    PopupUI_BuildingCampfireSkip::RegisterTemplate();
    PopupUI_BuildingInstitute::RegisterTemplate();
    ElementBuildingMeetingPlace::RegisterTemplate();
    PopupUI_BuildingMeetingPlace::RegisterTemplate();
    PopupUI_BuildingStorage::RegisterTemplate();
    PopupUI_BuildingLookout::RegisterTemplate();
    PopupUI_LookoutAddManpower::RegisterTemplate();
}
