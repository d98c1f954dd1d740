/*
 * Checks the catalogue check and update by the lines they write to the log. Each test sets the
 * answers of the in-memory store first, then starts CheckUpdate or DoUpdate and compares the
 * messages in order. With no gate set the check finishes within the call. A gated start or an
 * update with progress needs frames to be stepped. The last test swaps in a real catalogue source
 * to show that a local store reports no update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/HotUpdateSystem.h"
#include "core/assets/ResourceStation.h"
#include "tests/core/assets/AssetsFixture.h"

namespace assets_test {
namespace {

class HotUpdateSystemTest : public AssetsFixture {
protected:
    // Takes only lines of the Message level, so warnings and errors do not disturb the exact
    // comparisons.
    std::vector<std::string> Messages() { return Log().Lines(engine::LogLevel::Message); }
};

TEST_F(HotUpdateSystemTest, CheckListsEveryLocatorKeyBetweenSeparatorsAndChangesNothing) {
    // The locators' own names, Local and Extra, must not be listed. Only their keys are, in the
    // order of the locators.
    Assets().locators = {{"Local", {"BgAtlas", "Art/BgAtlas/BgAtlas00.jpg"}}, {"Extra", {"Sound"}}};
    HotUpdateSystem::CheckUpdate();
    const std::vector<std::string> expected = {"Update Resource Start",
                                               "==============================",
                                               "BgAtlas",
                                               "Art/BgAtlas/BgAtlas00.jpg",
                                               "Sound",
                                               "==============================",
                                               "Update Resource Finish",
                                               "Check Update End"};
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(Assets().TotalLoads(), 0);
}

// A failed check writes its status in place of the key list, but still ends with the closing line.
TEST_F(HotUpdateSystemTest, FailedCheckLogsItsStatus) {
    Assets().check = {false, "Failed: no network", {}};
    HotUpdateSystem::CheckUpdate();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Failed: no network", "Check Update End"}));
}

TEST_F(HotUpdateSystemTest, CheckWaitsForTheAssetStore) {
    Assets().initGate.emplace();
    HotUpdateSystem::CheckUpdate();
    // Two frames with the gate closed show that the check is really waiting and not merely late.
    StepFrames(2);
    EXPECT_FALSE(Log().Contains("Check Update End"));
    Assets().initGate->SetResult();
    EXPECT_TRUE(StepUntil([&] { return Log().Contains("Check Update End"); }, 5));
}

// Unlike a failed check, a store that cannot start stops the routine early: the error is logged
// and the closing line never comes.
TEST_F(HotUpdateSystemTest, StoreThatFailsToStartEndsTheCheckWithALoggedError) {
    Assets().failInit = true;
    HotUpdateSystem::CheckUpdate();
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "store offline"));
    EXPECT_FALSE(Log().Contains("Check Update End"));
}

TEST_F(HotUpdateSystemTest, DoUpdateWithoutUpdatesSaysLastVersion) {
    engine::RoutineHandle routine = HotUpdateSystem::DoUpdate();
    // With nothing to update the routine is over before DoUpdate returns, so no frame is needed.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"last version"}));
}

TEST_F(HotUpdateSystemTest, DoUpdateLogsTheProgressEachFrameUntilDone) {
    // One catalogue to update makes DoUpdate go on to the update itself, which reports one of the
    // steps below per frame.
    Assets().check = {true, "Succeeded", {"Remote"}};
    Assets().updateSteps = {0.25f, 0.5f, 1.0f};
    engine::RoutineHandle routine = HotUpdateSystem::DoUpdate();
    EXPECT_TRUE(StepUntil([&] { return !routine.IsRunning(); }, 20));
    const std::vector<std::string> lines = Messages();
    // Only a lower bound, as the test leaves open whether a value is logged more than once. The
    // first and last lines and the common prefix are what must hold.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "updating, progress = 0.25");
    EXPECT_EQ(lines.back(), "updating, progress = 1");
    for (const auto& line : lines)
        EXPECT_TRUE(line.starts_with("updating, progress = ")) << line;
}

TEST_F(HotUpdateSystemTest, LocalCatalogueHasNoUpdate) {
    // Replaces the in-memory store with a source over an empty catalogue. It has no keys, so the
    // two separator lines follow each other directly.
    ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>(engine::AssetCatalogue()));
    HotUpdateSystem::DoUpdate();
    HotUpdateSystem::CheckUpdate();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"last version", "Update Resource Start",
                                        "==============================", "==============================",
                                        "Update Resource Finish", "Check Update End"}));
}

}  // namespace
}  // namespace assets_test
