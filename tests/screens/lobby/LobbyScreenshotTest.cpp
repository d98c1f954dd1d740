#include <gtest/gtest.h>

#include "core/presentation/SceneBgObj.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "tests/screens/ScreenshotFixture.h"
#include "widgets/screen/ScreenLayout.h"

namespace screens_test {
namespace {

class LobbyScreenshotTest : public ScreenshotFixture {};

TEST_F(LobbyScreenshotTest, TheLobbyShowsItsThreeCardsUnderTheTopBar) {
    Announce({3});
    LocalSaveDataSystem::SetAnnouncementIDSeen({3});
    SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = 1;
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    StepSeconds(1.2);
    ASSERT_TRUE(lobby->IsShow());
    engine::Image pixels = Capture("lobby");

    struct Spot {
        const char* name;
        float x;
        float y;
        engine::Color color;
    };
    // A bare corner of each card, beside its picture.
    const Spot cards[] = {
        {"island", -320.0f, 210.0f, ScreenLayout::Island},
        {"music", 200.0f, 210.0f, ScreenLayout::Music},
        {"shop", 720.0f, 210.0f, ScreenLayout::Shop},
    };
    for (const Spot& spot : cards) {
        const engine::Color32 pixel = At(pixels, spot.x, spot.y);
        EXPECT_TRUE(Near(pixel, spot.color)) << spot.name << " " << Rgb(pixel);
    }
    // The island card's picture: sea around a sandy isle.
    const engine::Color32 sea = At(pixels, -520.0f - 120.0f, 30.0f);
    EXPECT_GT(sea.b, sea.r + 60) << Rgb(sea);
    // The top bar is a dark strip across the top; the announcement strip sits bottom left.
    const engine::Color32 bar = At(pixels, 600.0f, 500.0f);
    EXPECT_LT(bar.r, 50) << Rgb(bar);
    EXPECT_TRUE(lobby->GroupAnnounce->ActiveSelf());
    const engine::Color32 strip = At(pixels, -200.0f, -470.0f);
    EXPECT_TRUE(Near(strip, ScreenLayout::Panel, 20)) << Rgb(strip);
}

// The island-and-sky scenery behind the cards: a light sky above the horizon, a darker sea below.
struct Scenery {
    engine::Color32 sky;
    engine::Color32 sea;
};
Scenery SceneryOf(const engine::Image& pixels) {
    return {engine::testing::OffscreenScreen::At(pixels, -900.0f, 300.0f),
            engine::testing::OffscreenScreen::At(pixels, 0.0f, -480.0f)};
}
int Lightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

TEST_F(LobbyScreenshotTest, TheLobbyKeepsItsSceneryAfterATripThatBlurredTheBackground) {
    LocalSaveDataSystem::SetAnnouncementIDSeen({});
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    StepSeconds(1.2);
    const Scenery first = SceneryOf(Capture("lobby_first"));
    ASSERT_GT(Lightness(first.sky), Lightness(first.sea) + 60) << Rgb(first.sky) << " " << Rgb(first.sea);

    // What a trip to the song selection leaves: the song's picture, blurred in over a second.
    SceneBgObj& background = SceneBgObj::Instance();
    background.ShowAlbum(1);
    background.BlurIn(1.0f, engine::Color::White());
    StepSeconds(1.6);
    lobby->ShowAction();
    StepSeconds(1.2);
    const Scenery back = SceneryOf(Capture("lobby_after_trip"));
    EXPECT_EQ(background.Status, SceneBgObj::status::ShowOrg) << "the trip's blur is dropped";
    EXPECT_FALSE(background.BlurImage().Enabled());
    EXPECT_GT(Lightness(back.sky), Lightness(back.sea) + 60) << Rgb(back.sky) << " " << Rgb(back.sea);
    EXPECT_GT(back.sky.b, back.sky.r) << Rgb(back.sky);
    EXPECT_TRUE(
        Near(back.sea, engine::Color{first.sea.r / 255.0f, first.sea.g / 255.0f, first.sea.b / 255.0f}, 30))
        << Rgb(back.sea) << " against " << Rgb(first.sea);
}

}  // namespace
}  // namespace screens_test
