// The player's way on the island, by taps: the heads-up screens opened by the island, the missions
// button, a claim, back to the island.
#include <gtest/gtest.h>

#include "island/map/ports/IIslandHud.h"
#include "screens/hud/HudTemplates.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "tests/screens/hud/HudFixture.h"

namespace screens_test {
namespace {

// A screen pixel (origin bottom-left) of a point of the 1920 × 1080 canvas (origin at its centre).
engine::Vector2 Pixel(HudTemplates::Spot spot) {
    return {spot.x + 960.0f, spot.y + 540.0f};
}

// The island scene reaches the screens through the port HudIslandSetup registers for it.
class IslandMissionsFlowTest : public HudFixture {
protected:
    std::shared_ptr<IIslandHud> hud = HudSetup::MakeIslandHud();
};

TEST_F(IslandMissionsFlowTest, IslandHudMissionsClaimAndBack) {
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("H_001").RewardState =
        PlayerMissionRewardData::RewardState_Finish;
    int hidden = 0;
    int resumed = 0;
    // As the island scene's fade-out and fade-in do.
    auto shown = hud->ShowUI(
        [&] {
            ++hidden;
            hud->HideForFullScreen();
        },
        [&] {
            ++resumed;
            hud->ShowAfterFullScreen();
        });
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }));
    StepSeconds(0.6);
    auto* bar = Station().FindMainUI<MainUI_MainGameFeature>();
    ASSERT_TRUE(bar != nullptr && bar->IsShow());
    EXPECT_EQ(bar->TextFinishCount->GetText(), "1");

    ClickMouse(Pixel(HudTemplates::Missions));
    StepSeconds(1.2);
    auto* missions = Station().FindMainUI<MainUI_PlayerMIssion>();
    ASSERT_TRUE(missions != nullptr && missions->IsShow());
    EXPECT_EQ(hidden, 1) << "the island and its heads-up screens make way";
    EXPECT_FALSE(bar->IsShow());

    ClickMouse(Pixel(HudTemplates::FirstClaim));
    StepSeconds(0.1);
    ASSERT_EQ(achievements->claims.size(), 1u);
    EXPECT_EQ(achievements->claims[0].id, "H_001");
    EXPECT_EQ(bar->TextFinishCount->GetText(), "0");

    ClickMouse(Pixel(HudTemplates::MissionsBack));
    StepSeconds(0.7);
    EXPECT_TRUE(missions->IsHide());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(island->calls.back(), "show") << "the island takes taps again";
    EXPECT_TRUE(bar->IsShow());
    // The island's back key is the feature bar's way back.
    hud->ClickBackMainLobby();
    EXPECT_EQ(island->calls.back(), "hide ui");
}

}  // namespace
}  // namespace screens_test
