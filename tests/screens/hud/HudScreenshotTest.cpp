// What a player sees of the island's heads-up screens over the island picture and of the player missions
// screen, drawn off-screen.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "island/map/ports/IIslandHud.h"
#include "screens/hud/MainUI_MainGameFeature.h"
#include "screens/hud/MainUI_Menu.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/MainUI_PlayerMIssion.h"
#include "screens/hud/MainUI_Scene.h"
#include "screens/hud/MainUI_StorageItemAdd.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/screens/ScreenshotFixture.h"
#include "tests/screens/hud/HudFixture.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "ui/station/UiRoot.h"
#include "widgets/screen/ScreenLayout.h"

namespace screens_test {
namespace {

// Renders the heads-up screens and the missions screen off-screen and judges them by widget texts
// and single sampled pixels. A test writes its save data before it opens a screen, steps the
// opening task to its end, then lets more time run so that the picture shows a settled screen.
// Sample points are canvas coordinates with the origin at the centre and y upwards, so y = 525
// lies 15 units under the top edge at 540. The colour bounds are loose, so a small change of shade
// still passes.
class HudScreenshotTest : public ScreenshotFixture {
protected:
    // The base here is ScreenshotFixture, not HudFixture, so the registrations a heads-up screen
    // needs are repeated on top of it.
    void SetUp() override {
        ScreenshotFixture::SetUp();
        net_test::RegisterEveryGameApiFactory();
        ProfileSetup::Register();
        HudSetup::Register();
        HudServices::SetIsland(island);
        // Set after RegisterEveryGameApiFactory, so that call cannot put another factory in this
        // slot. The cast gives the lambda the interface pointer as its return type, and the
        // recorder stays shared with the fixture.
        APIManager::Factories().AchievementManager.local = [this] {
            return std::static_pointer_cast<IAchievementManager>(achievements);
        };
        APIManager::ChooseAPI(false);
    }
    // The island's picture (as the art tool paints it) behind the screens, where the island camera draws it
    // in the game.
    void IslandBehind() {
        engine::GameObject& back = engine::GameObject::CreateUI(
            "IslandPicture", &Station().RectTransformMainUIShow()->GetGameObject());
        // Anchors at opposite corners with a zero size delta stretch the picture over its whole
        // parent, whatever the parent's size.
        back.GetRectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        back.GetRectTransform()->SetSizeDelta({0.0f, 0.0f});
        // Siblings draw in order, so the first one lies behind the screens that share this parent.
        back.SetAsFirstSibling();
        auto& image = back.AddComponent<engine::ui::Image>();
        const engine::Image picture = IslandBackgroundPainter::Paint(0);
        std::shared_ptr<engine::Texture> texture = screen.Device().CreateTexture(picture);
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // here because the helper returns void.
        ASSERT_NE(texture, nullptr);
        image.SetSprite(std::make_shared<const engine::Sprite>(
            texture,
            engine::Rect{0.0f, 0.0f, static_cast<float>(picture.Width()),
                         static_cast<float>(picture.Height())},
            engine::Vector2{0.5f, 0.5f}, 100.0f, engine::SpriteBorder{}, "Island_0"));
    }

    // Made while the test object is constructed, which is before SetUp registers the screens; they
    // are first needed at ShowUI.
    std::shared_ptr<IIslandHud> hud = HudSetup::MakeIslandHud();
    std::shared_ptr<RecordingIsland> island = std::make_shared<RecordingIsland>();
    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
};

TEST_F(HudScreenshotTest, TheIslandShowsItsTopBarFeatureBarAndBadge) {
    SaveDataSystem::Instance().Get_ItemValueStateData(100000).Cnt = 12500;
    // One H_ and one A_ mission in state 1 give the badge its "2", so the count spans both kinds
    // of id.
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("H_001").RewardState = 1;
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("A_001").RewardState = 1;
    IslandBehind();
    auto shown = hud->ShowUI(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }));
    StepSeconds(1.0);
    engine::Image pixels = Capture("island_hud");
    auto* info = Station().FindMainUI<MainUI_PlayerInfo>();
    auto* bar = Station().FindMainUI<MainUI_MainGameFeature>();
    ASSERT_TRUE(info != nullptr && info->IsShow());
    ASSERT_TRUE(bar != nullptr && bar->IsShow());
    EXPECT_EQ(info->TextMoneyCount->GetText(), "12500");
    EXPECT_EQ(bar->TextFinishCount->GetText(), "2");
    // The dark strip of the top bar, the island picture between the bars, the missions button's badge.
    const engine::Color32 strip = At(pixels, 200.0f, 525.0f);
    // The three channels add up to 765 at most. A grey of 60 gives 180 and passes as dark, a grey
    // of 70 gives 210 and fails.
    EXPECT_LT(strip.r + strip.g + strip.b, 200) << Rgb(strip);
    const engine::Color32 island = At(pixels, 0.0f, 0.0f);
    EXPECT_FALSE(Near(island, ScreenLayout::Panel, 30)) << "the island shows through " << Rgb(island);
    // The point works out as (738, -342). Red has to lead green by more than 60 there, which a
    // grey or white pixel cannot do.
    const engine::Color32 badge = At(pixels, 660.0f + 56.0f + 22.0f, -420.0f + 56.0f + 22.0f);
    EXPECT_GT(badge.r, badge.g + 60) << "a red badge " << Rgb(badge);
}

TEST_F(HudScreenshotTest, TheMissionsScreenListsRowsWithTheirStates) {
    SaveDataSystem::Instance().Get_PlayerMissionRewardData("H_001").RewardState = 1;
    SaveDataSystem::Instance().Set_PlayerMissionProgress(2, "0", 3);
    // The call returns a task, and its result is read only after StepUntil has seen it complete.
    auto made = Station().CallMainUI<MainUI_PlayerMIssion>();
    MainUI_PlayerMIssion* screen = nullptr;
    ASSERT_TRUE(StepUntil([&] { return made.IsCompleted(); }));
    screen = made.Result();
    screen->Show(nullptr, nullptr);
    StepSeconds(1.0);
    engine::Image pixels = Capture("player_missions");
    EXPECT_EQ(screen->TextFinishCount->GetText(), "1/2");
    // The first row's plate and its claim button (a warm claimable plate).
    const engine::Color32 row = At(pixels, -200.0f, 330.0f);
    EXPECT_TRUE(Near(row, ScreenLayout::PanelLight, 30)) << Rgb(row);
    // The point is (610, 299), 31 units below the row's sample. Red above blue by more than 40
    // makes the plate warm.
    const engine::Color32 claim = At(pixels, 680.0f - 70.0f, 299.0f);
    EXPECT_GT(claim.r, claim.b + 40) << Rgb(claim);
}

TEST_F(HudScreenshotTest, TheMenuTheSceneBarAndTheArrivalPanelOverTheIsland) {
    IslandBehind();
    // The three screens load side by side and share one wait, so none is shown before all are
    // there.
    auto menu = Station().CallMainUI<MainUI_Menu>();
    auto scene = Station().CallMainUI<MainUI_Scene>();
    auto arrival = Station().CallMainUI<MainUI_StorageItemAdd>();
    ASSERT_TRUE(
        StepUntil([&] { return menu.IsCompleted() && scene.IsCompleted() && arrival.IsCompleted(); }));
    menu.Result()->Show();
    scene.Result()->Show();
    MainUI_StorageItemAdd* panel = arrival.Result();
    // Show parks the group half its width to the right, so the position below has to be set after
    // it or it would be overwritten.
    panel->Show();
    // The group at its anchor, as it stands half-way through its slide.
    panel->RectTransformGroup->SetAnchoredPosition({0.0f, panel->RectTransformGroup->AnchoredPosition().y});
    StepSeconds(0.3);
    engine::Image pixels = Capture("hud_menu_scene_arrival");
    // The menu's strip at the right, the scene bar's music button (blue-violet), the panel's plate.
    const engine::Color32 strip = At(pixels, 745.0f, 0.0f);
    EXPECT_LT(strip.r + strip.g + strip.b, 200) << Rgb(strip);
    // The point is (-440, -460). The check asks that the button stands out from the Panel colour,
    // not for a particular hue.
    const engine::Color32 music = At(pixels, -480.0f + 40.0f, -420.0f - 40.0f);
    EXPECT_FALSE(Near(music, ScreenLayout::Panel, 30)) << Rgb(music);
    const engine::Color32 plate = At(pixels, 300.0f + 150.0f, 300.0f + 45.0f);
    EXPECT_LT(plate.r + plate.g + plate.b, 200) << "the panel's dark plate " << Rgb(plate);
}

}  // namespace
}  // namespace screens_test
