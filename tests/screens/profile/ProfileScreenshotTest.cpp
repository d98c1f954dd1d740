// What a player sees of the profile's four pages and of the avatar picker, drawn off-screen.
#include <gtest/gtest.h>

#include "screens/profile/PagePlayerData.h"
#include "screens/profile/PopupUI_ChoosePlayerHead.h"
#include "tests/screens/ScreenshotFixture.h"
#include "tests/screens/profile/ProfileFixture.h"
#include "widgets/screen/ScreenLayout.h"

namespace screens_test {
namespace {

// Builds on ScreenshotFixture and not on ProfileFixture, so it registers the profile and installs
// its own FixedRecords.
class ProfileScreenshotTest : public ScreenshotFixture {
protected:
    void SetUp() override {
        ScreenshotFixture::SetUp();
        ProfileSetup::Register();
        records->stats.NowRating = 8.25f;
        // Slot 0 is kept equal to the sum of the others, as in 5432100 = 2000000 + 1800000 +
        // 1632100, so that the pictures show consistent figures.
        records->stats.TotalScore = {5432100, 2000000, 1800000, 1632100, 0, 0};
        records->stats.UnlockedChartCount = {9, 3, 3, 3, 0, 0};
        records->stats.TotalClear = {7, 3, 2, 2, 0, 0};
        records->stats.TotalFullCombo = {4, 2, 1, 1, 0, 0};
        records->stats.TotalFullPerfect = {1, 1, 0, 0, 0, 0};
        ScreenWidgetServices::SetSongRecords(records);
        PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
        info.NickName = "Mira";
        for (const char* id : {"200001", "200002", "200005", "200014", "300001"})
            info.ItemInfoStateDatas[id] = ItemInfoStateData{};
        // Both points are unlocked but only 100001 has a finish count, so the saved data covers a
        // point with one and a point without.
        info.SearchPointUnlockList = {100001, 100003};
        info.SearchPointFinishTimes["100001"] = 4;
        // The first main-story dialogue of island 0 is open for review (its row is drawn lit).
        SaveDataSystem::Instance().Get_MapValueStateData(0).MainStoryProgress = 1;
    }
    MainUI_PlayerData* Open(int page) {
        auto opened = FullScreenOpeners::OpenProfile("test", page, nullptr, nullptr);
        // The opening completes over several frames, so frames are stepped until it does; the
        // extra second lets the page settle before it is captured.
        EXPECT_TRUE(StepUntil([&] { return opened.IsCompleted(); }));
        StepSeconds(1.0);
        return Station().FindMainUI<MainUI_PlayerData>();
    }
    std::shared_ptr<FixedRecords> records = std::make_shared<FixedRecords>();
};

TEST_F(ProfileScreenshotTest, EachPageOfTheProfile) {
    struct Case {
        int page;
        const char* name;
        float x;
        float y;
        engine::Color color;
    };
    // A bare spot of what each page draws: the account page's panel, a figure row, a story row, a cell.
    for (const Case c :
         {Case{0, "profile_account", 160.0f + 200.0f, -40.0f - 380.0f, ScreenLayout::Panel},
          Case{1, "profile_records", 160.0f - 300.0f, -40.0f + 60.0f, ScreenLayout::PanelLight},
          Case{2, "profile_story", 160.0f + 300.0f, -40.0f - 50.0f + 350.0f - 16.0f - 50.0f,
               ScreenLayout::PanelLight},
          Case{3, "profile_gallery", 0.0f, 0.0f, ScreenLayout::Panel}}) {
        MainUI_PlayerData* screen = Open(c.page);
        ASSERT_NE(screen, nullptr);
        engine::Image pixels = Capture(c.name);
        // The gallery only has its picture taken; its spot and colour in the table are not
        // compared.
        if (c.page != 3) {
            const engine::Color32 pixel = At(pixels, c.x, c.y);
            EXPECT_TRUE(Near(pixel, c.color, 30)) << c.name << " " << Rgb(pixel);
        }
        // Each page must be closed before the next case, because showing a profile that is already
        // open does not change its page.
        screen->ClickBack();
        StepSeconds(0.7);
    }
}

// The records page's difficulty list opened with four, five and six options.
TEST_F(ProfileScreenshotTest, TheDifficultyListOpen) {
    struct Case {
        int u4;
        int u5;
        const char* name;
    };
    for (const Case c : {Case{0, 0, "profile_difficulty_list_4"}, Case{1, 0, "profile_difficulty_list_5"},
                         Case{1, 1, "profile_difficulty_list_6"}}) {
        // Set before the opening so the dropdown is built from these counts: {0, 0} gives four
        // options, {1, 0} five and {1, 1} six.
        records->stats.UnlockedChartCount = {9, 3, 3, 3, c.u4, c.u5};
        MainUI_PlayerData* screen = Open(1);
        ASSERT_NE(screen, nullptr);
        screen->PagePlayerData->DropdownDifficulty->Show();
        StepSeconds(0.1);
        // Without this check a list that failed to open would still produce a picture, as no pixel
        // is compared here.
        ASSERT_TRUE(screen->PagePlayerData->DropdownDifficulty->IsExpanded());
        Capture(c.name);
        screen->PagePlayerData->DropdownDifficulty->Hide();
        screen->ClickBack();
        StepSeconds(0.7);
    }
}

TEST_F(ProfileScreenshotTest, TheAvatarPicker) {
    // Four owned heads give the four cells whose positions the frame check relies on.
    SaveDataSystem::Instance().Get_PlayerInfoData().PlayerHeadList = {0, 1, 2, 3};
    MainUI_PlayerData* screen = Open(0);
    ASSERT_NE(screen, nullptr);
    auto called = Station().CallPopup<PopupUI_ChoosePlayerHead>();
    // Result is used only after the call has completed, which takes stepped frames.
    ASSERT_TRUE(StepUntil([&] { return called.IsCompleted(); }));
    // Head 1 is the selected one, and it is the second cell: the cells are 166 apart, so its x is
    // -249 + 166 = -83.
    called.Result()->Show(1, [](int) {});
    StepSeconds(0.5);
    engine::Image pixels = Capture("avatar_picker");
    // The selection frame around the second cell (four cells: x = -249, -83, 83, 249).
    const engine::Color32 frame = At(pixels, -83.0f, 159.0f + 72.0f);
    EXPECT_TRUE(Near(frame, ScreenLayout::Title, 30)) << Rgb(frame);
}

}  // namespace
}  // namespace screens_test
