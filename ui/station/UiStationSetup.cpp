#include "ui/station/UiStationSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "core/services/IDpiSystem.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/screens/MainUI_DataSync.h"
#include "ui/screens/MainUI_MainSceneFade.h"

namespace {

class DpiSystemService : public IDpiSystem {
public:
    void SetDPI() override { DpiSystem::SetDPI(); }
};

}  // namespace

void UiStationSetup::Register() {
    CoreServices::SetDpiSystem(std::make_shared<DpiSystemService>());
    MainUI_DataSync::RegisterTemplate();
    MainUI_MainSceneFade::RegisterTemplate();
}
