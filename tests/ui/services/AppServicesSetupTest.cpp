/*
 * Checks that AppServicesSetup::Register connects CoreServices to the static AdsManager and
 * AnalyticsManager, by making calls through CoreServices and reading the outcome from the
 * managers' static members.
 */
#include <memory>

#include "core/services/CoreServices.h"
#include "engine/base/Platform.h"
#include "engine/testing/HeadlessFixture.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSystem_Other.h"
#include "ui/analytics/AnalyticsManager.h"
#include "ui/app/AppServicesSetup.h"

namespace {

class AppServicesSetupTest : public engine::HeadlessFixture {
protected:
    void TearDown() override {
        AdsManager::Reset();
        AnalyticsManager::Reset();
        HeadlessFixture::TearDown();
    }
};

TEST_F(AppServicesSetupTest, CoreServicesReachTheFacades) {
    // These managers keep static state that outlives a test, so it is cleared before registering
    // as well as in TearDown; leftovers could satisfy the checks below.
    AdsManager::Reset();
    AnalyticsManager::Reset();
    engine::Platform::SetKind(engine::PlatformKind::Desktop);
    AppServicesSetup::Register();
    CoreServices::AdsManager()->Init();
    EXPECT_NE(dynamic_cast<AdsSystem_Other*>(AdsManager::AdsSystem()), nullptr);
    CoreServices::AnalyticsManager()->InitializeAsync();
    StepFrames(2);
    EXPECT_TRUE(AnalyticsManager::Initialized);
    CoreServices::AnalyticsManager()->AnalyticsInProcess("Lobby");
    EXPECT_EQ(AnalyticsManager::InProcessRecord, std::vector<std::string>{"Lobby"});
}

}  // namespace
