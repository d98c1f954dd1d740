/*
 * Registers a new ApiFailureStrategies as the failure handler in ScreenWidgetServices, replacing
 * the slot's content.
 */
#include "screens/widgets/ScreenWidgetsSetup.h"

#include <memory>

#include "screens/widgets/services/ApiFailureStrategies.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void ScreenWidgetsSetup::Register() {
    ScreenWidgetServices::SetFailures(std::make_shared<ApiFailureStrategies>());
}
