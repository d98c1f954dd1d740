/*
 * Runs the four UI registration steps in a fixed order, with the station first.
 */
#include "ui/UiSetup.h"

#include "ui/app/AppServicesSetup.h"
#include "ui/flow/FlowScenes.h"
#include "ui/popups/PopupsSetup.h"
#include "ui/station/UiStationSetup.h"

void UiSetup::Register() {
    UiStationSetup::Register();
    PopupsSetup::Register();
    AppServicesSetup::Register();
    FlowScenes::Register();
}
