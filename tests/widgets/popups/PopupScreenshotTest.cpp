/*
 * Draws the reward and item popups on an off-screen screen, saves a picture of each and probes a
 * few pixels. Each test takes a popup from Popup<T>(), shows it with sample data, steps the game
 * until the popup reports that it is ready, and only then captures. The probes compare colour
 * channels at chosen points, so they notice a missing ribbon or badge but not a small shift in
 * layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "engine/render/FontLibrary.h"
#include "engine/testing/OffscreenScreen.h"
#include "tests/widgets/popups/PopupTestFixture.h"
#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

namespace popups_test {
namespace {

// The popups drawn off-screen at half the reference size with the generated art and sample rewards.
class PopupScreenshotTest : public PopupTestFixture {
protected:
    static constexpr int Width = engine::testing::OffscreenScreen::Width;
    static constexpr int Height = engine::testing::OffscreenScreen::Height;

    // The base set-up goes first because it builds the UI that is drawn here. The frame after Open
    // lets that UI run once at the new screen size before a test asks for a popup.
    void SetUp() override {
        PopupTestFixture::SetUp();
        engine::FontLibrary::Reset();
        Backend().SetScreen({Width, Height});
        ASSERT_TRUE(screen.Open());
        StepFrame();
        // The fake rules find songs only in this map; without the entry, song 4 would be unknown
        // and its popup would not open.
        rules->songs[4] = RewardSongData{
            4, "Harbour Lights", 4, {"2", "4", "7", "9", "11"}, {false, false, true, false, true}};
    }
    void TearDown() override {
        screen.Close();
        PopupTestFixture::TearDown();
    }

    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        return engine::testing::OffscreenScreen::At(pixels, x, y);
    }
    engine::Image Capture(const std::string& name) {
        StepFrame();
        return screen.Capture(BRIM_TEST_OUTPUT_DIR, "widgets", name);
    }
    static std::string Rgb(engine::Color32 c) { return engine::testing::OffscreenScreen::Rgb(c); }
    // The ribbon's red band at a point of the reference canvas.
    void ExpectRibbon(const engine::Image& pixels, float x, float y) {
        const engine::Color32 c = At(pixels, x, y);
        // Red must lead green by more than 60: (200, 50, 50) passes because 200 > 110, while white
        // fails because 255 < 315. Blue is not checked.
        EXPECT_GT(c.r, c.g + 60) << Rgb(c);
    }

    engine::testing::OffscreenScreen screen;
};

TEST_F(PopupScreenshotTest, RewardList) {
    auto* popup = Popup<PopupUI_Reward>();
    // Ids 3 and 9 use the number to name a thing and the others use it as an amount, so both kinds
    // of row are drawn.
    popup->ShowReward({{100001, 50}, {100000, 1200}, {200001, 3}, {3, 2}, {9, 1}}, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    StepSeconds(0.3);
    engine::Image pixels = Capture("popup_reward");
    ExpectRibbon(pixels, -200.0f, 335.0f);
}

TEST_F(PopupScreenshotTest, RewardCharacter) {
    auto* popup = Popup<PopupUI_RewardCharacter>();
    popup->Show(1, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    engine::Image pixels = Capture("popup_reward_character");
    ExpectRibbon(pixels, -300.0f, -325.0f);
}

TEST_F(PopupScreenshotTest, RewardSongAndChart) {
    auto* popup = Popup<PopupUI_RewardSong>();
    popup->ShowSongUnlock(4, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    Capture("popup_reward_song");
    EXPECT_FALSE(popup->ImageDifficulty->GetGameObject().ActiveSelf());
    // The same popup object is shown twice. The 0.3 s lets the first showing close, so that the
    // next wait for IsShow is about the second one.
    popup->ClickX();
    StepSeconds(0.3);
    popup->ShowChartUnlock(4, 5, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    engine::Image pixels = Capture("popup_reward_chart");
    ExpectRibbon(pixels, -200.0f, 305.0f);
    // The fifth badge is violet.
    const engine::Color32 badge = At(pixels, 180.0f - 45.0f, -50.0f - 25.0f);
    // The point above works out at (135, -75). A violet such as (130, 60, 200) passes because 200
    // > 90; a grey fails because its blue and green are equal.
    EXPECT_GT(badge.b, badge.g + 30) << Rgb(badge);
}

TEST_F(PopupScreenshotTest, RewardSongPack) {
    auto* popup = Popup<PopupUI_RewardSongPack>();
    popup->Show(std::string("SongPack1"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    engine::Image pixels = Capture("popup_reward_songpack");
    ExpectRibbon(pixels, -400.0f, -245.0f);
}

TEST_F(PopupScreenshotTest, WorkResultOfAMissionPoint) {
    auto* popup = Popup<PopupUI_RewardMissionFinish>();
    MissionValueStateData mission("m1");
    mission.CharID = 1;
    mission.Reward = {{100001, 20}, {200001, 4}, {200011, 2}, {100000, 800}};
    CharacterAddExpResult exp;
    exp.AddExp = 320;
    exp.Old_Level = 3;
    exp.Old_Exp = 60;
    exp.New_Level = 5;
    exp.New_Exp = 90;
    popup->Show_MissionPoint(mission, exp, nullptr);
    // Waits for the Idle state rather than IsShow, as the work result moves through states of its
    // own; its limit is also longer, 600 against 200.
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 600));
    StepSeconds(0.3);
    engine::Image pixels = Capture("popup_work_result");
    ExpectRibbon(pixels, -200.0f, -70.0f);
    EXPECT_TRUE(popup->TextLevelUp->GetGameObject().ActiveSelf());
}

TEST_F(PopupScreenshotTest, WorkResultOfABuildingUpgrade) {
    auto* popup = Popup<PopupUI_RewardMissionFinish>();
    BuildingValueStateData building;
    building.Level = 1;
    building.CharID = 0;
    BuildingSetting setting;
    setting.BuildingType = BuildingSetting::Type_Farmland;
    MissionValueStateData mission("m2");
    CharacterAddExpResult exp;
    exp.AddExp = 40;
    // The level stays at 7 while the experience goes from 10 to 10 + 40 = 50, the case without a
    // level-up.
    exp.Old_Level = 7;
    exp.Old_Exp = 10;
    exp.New_Level = 7;
    exp.New_Exp = 50;
    popup->Show_BuildingUpgrade(building, setting, exp, mission, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == eRewardShowNewState::Idle; }, 600));
    StepSeconds(0.3);
    Capture("popup_work_result_building");
}

TEST_F(PopupScreenshotTest, ItemInformation) {
    rules->counts[200001] = 12;
    auto* popup = Popup<PopupUI_ItemInfoState>();
    popup->Show(200001, true);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    engine::Image pixels = Capture("popup_item_info");
    ExpectRibbon(pixels, -250.0f, 325.0f);
}

TEST_F(PopupScreenshotTest, ItemShortage) {
    // One is held of the 4 asked for; the other two ids have no entry in `counts`, which reads as
    // 0.
    rules->counts[200001] = 1;
    auto* popup = Popup<PopupUI_ItemNotEnough>();
    popup->Show({{200001, 4}, {200011, 2}, {100003, 1}}, true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    StepSeconds(0.2);
    engine::Image pixels = Capture("popup_item_shortage");
    ExpectRibbon(pixels, -250.0f, 365.0f);
    // Popup<T>() steps frames itself, so the preview is fetched before ClickX; closing one popup
    // and showing the other then happen with no frame between.
    auto* preview = Popup<PopupUI_ItemNotEnough_Fake>();
    popup->ClickX();
    preview->Show({{200002, 5}}, nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return preview->IsShow(); }, 200));
    StepSeconds(0.3);
    Capture("popup_item_shortage_preview");
}

TEST_F(PopupScreenshotTest, ItemAwardList) {
    auto* popup = Popup<PopupUI_ItemAward>();
    // Seven stacks need a second line of five: 10 cells, of which 3 stay empty.
    popup->Show(
        {{200001, 3}, {200002, 1}, {200003, 5}, {100000, 300}, {100001, 10}, {200011, 2}, {200012, 4}});
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    StepSeconds(0.3);
    engine::Image pixels = Capture("popup_item_award");
    ExpectRibbon(pixels, -250.0f, 295.0f);
}

TEST_F(PopupScreenshotTest, IslandLevelUp) {
    auto* popup = Popup<PopupUI_MapLevelUp>();
    popup->Show(12, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow(); }, 200));
    engine::Image pixels = Capture("popup_level_up");
    ExpectRibbon(pixels, -300.0f, 250.0f);
}

}  // namespace
}  // namespace popups_test
