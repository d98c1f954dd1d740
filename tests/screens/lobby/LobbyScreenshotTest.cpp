#include <gtest/gtest.h>

#include "screens/lobby/MainUI_MainLobby.h"
#include "screens/widgets/ScreenLayout.h"
#include "tests/screens/ScreenshotFixture.h"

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

}  // namespace
}  // namespace screens_test
