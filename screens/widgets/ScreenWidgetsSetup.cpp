#include "screens/widgets/ScreenWidgetsSetup.h"

#include <memory>

#include "screens/widgets/services/ApiFailureStrategies.h"
#include "screens/widgets/services/ScreenWidgetServices.h"

void ScreenWidgetsSetup::Register() {
    ScreenWidgetServices::SetFailures(std::make_shared<ApiFailureStrategies>());
}
