// The feature bar's crew and work buttons as the game registers them: the character sheet of the
// current island with its list, the work overview or the notice that it is not open, and the island
// taking taps again once either has closed.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/character/PopupUI_CharacterWorkState.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/character/HudCharacterPopups.h"
#include "screens/hud/character/HudCharacterSetup.h"
#include "tests/screens/character/CharacterScreensFixture.h"
#include "tests/screens/hud/HudFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/UIStation.h"

namespace screens_test {
namespace {

// Presses the feature bar's crew and work buttons with the real character popups behind them. The
// character fixture is laid over HudFixture, so the recording island is still there to tell when
// it was made to wait and when it was released. Each test follows one round: click, "wait" at
// once, the popup appears some frames later, its close button, "show".
class HudCharacterPopupsTest : public character_test::CharacterScreensBase<HudFixture> {
protected:
    // HudFixture installs popups that merely show a notice. Registering after the base's SetUp
    // lets the real ones take their place.
    void SetUp() override {
        CharacterScreensBase::SetUp();
        HudCharacterSetup::Register();
    }
    MainUI_MainGameFeature* Bar() {
        MainUI_MainGameFeature* bar = Screen<MainUI_MainGameFeature>();
        bar->ShowAction();
        StepSeconds(0.6);
        return bar;
    }
};

TEST_F(HudCharacterPopupsTest, TheCrewButtonOpensTheIslandsCharacterSheetAndTheIslandWaitsForIt) {
    MainUI_MainGameFeature* bar = Bar();
    bar->ClickCharacter();
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"});
    PopupUI_Character* sheet = nullptr;
    // The sheet can be on screen before its list is filled, so ListReady is awaited too;
    // CharIDList is read after that.
    ASSERT_TRUE(Until([&] {
        sheet = Station().FindPopup<PopupUI_Character>();
        return sheet != nullptr && sheet->IsShow() && sheet->ListReady();
    }));
    EXPECT_EQ(sheet->CharIDList, (std::vector<int>{0, 1})) << "island 0's characters";
    // Both buttons are tried while the sheet is open. A second "wait" would mean that another
    // popup had been let through.
    bar->ClickWork();
    bar->ClickCharacter();
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"}) << "nothing more opens meanwhile";
    sheet->ClickX();
    ASSERT_TRUE(Until([&] { return sheet->IsHide(); }));
    EXPECT_EQ(island->calls, (std::vector<std::string>{"wait", "show"})) << "the island takes taps again";
}

TEST_F(HudCharacterPopupsTest, TheWorkButtonOpensTheWorkOverviewAndTheIslandWaitsForIt) {
    MainUI_MainGameFeature* bar = Bar();
    bar->ClickWork();
    // Checked before a frame is stepped: the island stops taking taps with the click, not when the
    // overview appears.
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"});
    PopupUI_CharacterWorkState* overview = nullptr;
    ASSERT_TRUE(Until([&] {
        overview = Station().FindPopup<PopupUI_CharacterWorkState>();
        return overview != nullptr && overview->IsShow();
    }));
    overview->ClickX();
    ASSERT_TRUE(Until([&] { return overview->IsHide(); }));
    EXPECT_EQ(island->calls, (std::vector<std::string>{"wait", "show"})) << "the island takes taps again";
}

}  // namespace
}  // namespace screens_test
