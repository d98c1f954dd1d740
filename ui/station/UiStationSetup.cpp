/*
 * Connects the core service interfaces to the UI through two small stateless adapters, and
 * registers the overlay screen templates.
 */
#include "ui/station/UiStationSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "core/services/IDpiSystem.h"
#include "core/services/IUiCamera.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/screens/MainUI_DataSync.h"
#include "ui/screens/MainUI_MainSceneFade.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

namespace {

class DpiSystemService : public IDpiSystem {
public:
    void SetDPI() override { DpiSystem::SetDPI(); }
};

class UiCameraService : public IUiCamera {
public:
    engine::Camera* CameraUI() override {
        UIStation* station = UIStation::ExistingInstance();
        // The station is looked up on each call instead of being stored, so the service can be
        // registered before UiRoot::Build has run; until then the camera is null.
        return station != nullptr ? station->CameraUI() : nullptr;
    }
    int UILayer() override { return UiRoot::UILayer; }
};

}  // namespace

void UiStationSetup::Register() {
    CoreServices::SetDpiSystem(std::make_shared<DpiSystemService>());
    CoreServices::SetUiCamera(std::make_shared<UiCameraService>());
    MainUI_DataSync::RegisterTemplate();
    MainUI_MainSceneFade::RegisterTemplate();
}
