#include "ui/app/AppServicesSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "ui/ads/AdsManager.h"
#include "ui/analytics/AnalyticsManager.h"

namespace {

class AdsManagerService : public IAdsManager {
public:
    void Init() override { AdsManager::Init(); }
};

class AnalyticsManagerService : public IAnalyticsManager {
public:
    void InitializeAsync() override { AnalyticsManager::InitializeAsync(); }
    void AnalyticsInProcess(const std::string& process) override {
        AnalyticsManager::AnalyticsInProcess(process);
    }
};

}  // namespace

void AppServicesSetup::Register() {
    // The facades fall back to the desktop back ends unless a service was chosen before.
    CoreServices::SetAdsManager(std::make_shared<AdsManagerService>());
    CoreServices::SetAnalyticsManager(std::make_shared<AnalyticsManagerService>());
}
