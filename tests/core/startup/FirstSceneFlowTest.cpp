/*
 * Runs the start-up sequence and the preload together over content, with fake sign-in services,
 * and judges the result by the shared journal and the fetch flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameInitSystem.h"
#include "tests/core/startup/StartupContentFixture.h"
#include "tests/core/startup/StartupFakes.h"

namespace {

using namespace startup_fakes;

// The first scene's use of the start-up: DataInitialize when its component wakes (not awaited),
// RunPreload when it starts, on a device that is online with a remembered guest account.
class FirstSceneFlowTest : public StartupContentFixture {
protected:
    void SetUp() override {
        StartupContentFixture::SetUp();
        // The fakes go in after the base set-up, so they are the services in place when a test
        // starts.
        fakes.Install();
        fakes.profile->accountId = "user-1";
        fakes.profile->platform = eLoginPlatform::Anonymously;
    }

    SignInFakes fakes;
};

TEST_F(FirstSceneFlowTest, StartUpSignsInFetchesAndPreloadsSideBySide) {
    // Forget lets the task run with nobody awaiting it. The frame after it gives the sequence a
    // start before the preload joins in.
    GameInitSystem::DataInitialize().Forget();
    StepFrame();
    bool preloaded = false;
    int rates = 0;
    GameInitSystem::RunPreload([&preloaded] { preloaded = true; }, [](const std::string&) {},
                               [&rates](float) { ++rates; });

    // The preload and the fetch end independently and either may be last, so the wait covers both.
    ASSERT_TRUE(StepUntil([&preloaded] { return preloaded && GameInitSystem::IsFetchFinish(); }));

    EXPECT_EQ(fakes.journal->Calls(),
              (std::vector<std::string>{"choose local", "profile", "song records", "song catalogue",
                                        "singers", "connectivity", "guest sign-in", "maps", "fetch [user-1]",
                                        "pull records"}));
    EXPECT_EQ(rates, GameInitSystem::PreloadGroupCount);
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_TRUE(Log().Contains("Fetch Data Finish"));
}

TEST_F(FirstSceneFlowTest, OfflineStartLoadsTheLocalSaveAndLeavesTheFlags) {
    // This must be set before the start, because the connectivity check decides between signing in
    // and loading the local save.
    fakes.login->online = false;
    GameInitSystem::DataInitialize().Forget();
    // Offline the finish flag never rises, so there is nothing to wait for and a fixed number of
    // frames is stepped.
    StepFrames(30);
    EXPECT_EQ(fakes.journal->Calls(),
              (std::vector<std::string>{"choose local", "profile", "song records", "song catalogue",
                                        "singers", "connectivity", "load save [user-1]"}));
    EXPECT_FALSE(GameInitSystem::IsFetching());
    EXPECT_FALSE(GameInitSystem::IsFetchFinish());
}

}  // namespace
