// The developer tool popup: the settings screen's developer row opens it once the development tools
// registered it; its island entries force the island base's refreshes; the frame-rate and resolution
// helpers; and a play with automatic play or unchecked touches is never the player's.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/MGSetting.h"
#include "engine/base/Time.h"
#include "rhythm/MGSysteam.h"
#include "screens/settings/MainUI_Setting.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/DevToolsSetup.h"
#include "tools/dev/debugtool/DeveloperToolServices.h"
#include "tools/dev/debugtool/PopupUI_DebugTool.h"
#include "tests/island/support/QuietIslandBaseHooks.h"

namespace {

// Stands in for the island base and counts the forced refreshes. One call succeeds and the other
// fails with a message, so the popup's two ways of reporting an outcome are both exercised.
class CountingIslandTests final : public IDeveloperIslandTests {
public:
    bool Available() const override { return true; }
    engine::Task<ServerAPIResult> DailyRefresh() override {
        ++daily;
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> PointRefresh() override {
        ++point;
        co_return ServerAPIResult::Fail(3, "point refresh refused");
    }
    int daily = 0;
    int point = 0;
};

// Adds the island base hooks and the development tools to the screens fixture, so each test starts
// with the developer services registered.
class DebugToolTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        island_test::FillIslandBaseHooks();
        DevToolsSetup::Register();
    }
    void TearDown() override {
        // Both flags are static and outlive a test; left on, they would mark plays in later tests
        // as automatic.
        MGSetting::AutoPlay = false;
        MGSetting::skipCheckTouch = false;
        ScreensFixture::TearDown();
    }
};

TEST_F(DebugToolTest, TheDeveloperRowShowsAndOpensThePopupWhoseCloseGivesTheScreenBack) {
    // Fatal, since the rest of the test needs the service that registering the tools put in place.
    ASSERT_NE(SettingsScreenServices::DeveloperTool(), nullptr);
    MainUI_Setting* settings = Screen<MainUI_Setting>();
    settings->Show([] {}, 2);
    // Time is stepped after each show or hide so that the transition can finish before the
    // visibility is checked.
    StepSeconds(0.6);
    EXPECT_TRUE(settings->EnableDebugTool());
    // The button lies two levels below the row, and it is the row that must be active.
    EXPECT_TRUE(settings->ButtonDebugTool->GetGameObject().Parent()->Parent()->ActiveSelf());
    settings->ShowDebugTool();
    StepSeconds(0.5);
    PopupUI_DebugTool* popup = Station().FindPopup<PopupUI_DebugTool>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FALSE(settings->IsShow());
    popup->Hide();
    StepSeconds(0.5);
    EXPECT_TRUE(settings->IsShow());
}

TEST_F(DebugToolTest, TheIslandEntriesForceTheRefreshesAndShowTheirOutcome) {
    // The test keeps its own shared pointer to read the counters after handing the object to the
    // services.
    auto tests = std::make_shared<CountingIslandTests>();
    DeveloperToolServices::SetIslandTests(tests);
    PopupUI_DebugTool* popup = Popup<PopupUI_DebugTool>();
    ASSERT_NE(popup, nullptr);
    popup->Show([] {});
    StepSeconds(0.5);
    EXPECT_TRUE(popup->ButtonDailyRefresh->Interactable());
    popup->TestDailyRefresh();
    // The refresh is a task, so frames are stepped to let it finish and its outcome reach the
    // text.
    StepFrames(2);
    EXPECT_EQ(tests->daily, 1);
    // A success shows the tool's own text, whereas the failure below shows the message carried by
    // the result.
    EXPECT_EQ(popup->TextInfo->GetText(), DevToolTexts::Get("DebugTool_DailyRefreshed"));
    popup->TestPointRefresh();
    StepFrames(2);
    EXPECT_EQ(tests->point, 1);
    EXPECT_EQ(popup->TextInfo->GetText(), "point refresh refused");
}

TEST_F(DebugToolTest, TheIslandEntriesDefaultToTheIslandBaseAndTheDialogueTestToTheStory) {
    EXPECT_TRUE(DeveloperToolServices::IslandTests()->Available());
    engine::Task<ServerAPIResult> refreshed = DeveloperToolServices::IslandTests()->DailyRefresh();
    // Fatal on a timeout, because the result may be read only once the task has completed.
    ASSERT_TRUE(StepUntil([&] { return refreshed.IsCompleted(); }));
    EXPECT_TRUE(refreshed.Result().IsSuccess) << refreshed.Result().FailMessage;
    EXPECT_TRUE(DeveloperToolServices::StoryTests()->Available());
}

TEST_F(DebugToolTest, FrameRatesAndScreenSizes) {
    // Rates rise by 15 from 60 to 120, and 120 wraps round to 60. A rate outside the steps, such
    // as 144 or 0, also goes to 60.
    const std::pair<int, int> rates[] = {{60, 75},  {75, 90},  {90, 105}, {105, 120},
                                         {120, 60}, {144, 60}, {0, 60}};
    for (const auto& [now, next] : rates)
        EXPECT_EQ(PopupUI_DebugTool::NextFrameRate(now), next) << now;
    EXPECT_EQ(PopupUI_DebugTool::CheckDPIType(1920, 1080), 1);
    EXPECT_EQ(PopupUI_DebugTool::CheckDPIType(2732, 2048), 6);
    // Zero is the answer for a size that matches none of the known screen types.
    EXPECT_EQ(PopupUI_DebugTool::CheckDPIType(1000, 1000), 0);
}

TEST_F(DebugToolTest, APlayWithUncheckedTouchesIsNoPlayOfThePlayers) {
    // Sets the baseline: with both flags off, a fresh play counts as the player's own.
    MGSysteam::BaseScoreReset(10);
    EXPECT_FALSE(MGSysteam::AutoPlayUsed());
    PopupUI_DebugTool* popup = Popup<PopupUI_DebugTool>();
    ASSERT_NE(popup, nullptr);
    popup->OnskipCheckTouch(true);
    EXPECT_TRUE(MGSetting::skipCheckTouch);
    // The popup only sets the option; the mark is checked after a new play has been started with
    // it.
    MGSysteam::BaseScoreReset(10);
    EXPECT_TRUE(MGSysteam::AutoPlayUsed());
    // A retry does not wash the mark off while the option is on. Once it is off, the next retry
    // starts an unmarked play, as the last check shows.
    MGSysteam::Retry();
    EXPECT_TRUE(MGSysteam::AutoPlayUsed());
    popup->OnskipCheckTouch(false);
    MGSysteam::Retry();
    EXPECT_FALSE(MGSysteam::AutoPlayUsed());
}

}  // namespace
