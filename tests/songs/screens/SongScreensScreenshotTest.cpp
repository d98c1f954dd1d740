/*
 * Draws the song screens and panels off-screen and checks them in two ways: by the colour of
 * single pixels at canvas positions and by the text of their labels. A test first sets the song,
 * difficulty, score or rating, then shows the screen, steps time so that its animations can run,
 * and captures the picture. Values are set before the call that displays them, and pixels are read
 * only after the stepping. Colours are judged by how their channels compare or within a tolerance,
 * not by exact values.
 */
#include <gtest/gtest.h>

#include "core/assets/eBundle.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/screens/GroupCollectRewards.h"
#include "songs/screens/GroupConditionRate.h"
#include "songs/screens/GroupRating.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/SongScrollView.h"
#include "tests/songs/screens/SongScreensFixture.h"

namespace songs_screens_test {
namespace {

using screens_test::ScreenshotFixture;

class SongScreensScreenshotTest : public SongScreens<ScreenshotFixture> {};

TEST_F(SongScreensScreenshotTest, TheSongSelectionShowsTheCarouselTabsAndSongPanel) {
    MGSysteam::Difficulty = 2;
    MGSysteam::SaveDifficulty();
    MGSysteam::SetSongID(2);
    MainUI_ChooseMusic* screen = Screen<MainUI_ChooseMusic>();
    ASSERT_NE(screen, nullptr);
    screen->ShowAction();
    StepSeconds(2.0);
    ASSERT_TRUE(screen->IsShow());
    engine::Image pixels = Capture("song_select");
    // The big panel is deep violet, the second tab blue, the selected cell framed in gold.
    const engine::Color32 panel = At(pixels, 100.0f, -420.0f);
    EXPECT_GT(panel.b, panel.g + 15) << Rgb(panel);
    // The point is x = 420 - 196 + 40 = 264. Blue has to lead red by more than 60, so a grey or
    // white tab fails.
    const engine::Color32 tab = At(pixels, 420.0f - 196.0f + 40.0f, 172.0f);
    EXPECT_GT(tab.b, tab.r + 60) << Rgb(tab);
    const engine::Color32 frame = At(pixels, -560.0f - 291.0f, -10.0f);
    EXPECT_GT(frame.r, 180) << Rgb(frame);
    EXPECT_GT(screen->songScrollView->Scroller->VisibleCellCount(), 3);
}

TEST_F(SongScreensScreenshotTest, TheIntroCardShowsTheSongOnItsFramedCard) {
    MGSysteam::Difficulty = 3;
    MGSysteam::SetSongID(1);
    MainUI_SongInfo* card = Screen<MainUI_SongInfo>();
    ASSERT_NE(card, nullptr);
    card->ShowAction();
    StepSeconds(1.0);
    engine::Image pixels = Capture("song_intro_card");
    // The card's gold frame, and the orange badge of difficulty 3.
    const engine::Color32 frame = At(pixels, 0.0f, 280.0f - 13.0f);
    EXPECT_GT(frame.r, 180) << Rgb(frame);
    EXPECT_GT(frame.r, frame.b + 60) << Rgb(frame);
    const engine::Color32 badge = At(pixels, 40.0f, -190.0f);
    EXPECT_GT(badge.r, badge.b + 80) << Rgb(badge);
    EXPECT_EQ(card->TextSongName->GetText(), SongLib::Find(1)->SongName());
}

TEST_F(SongScreensScreenshotTest, TheResultShowsScoreRankAndCounts) {
    // Of the 200 in this play, 20, 6 and 2 fall outside the top two judgements, which leaves the
    // 172 expected in the Perfect label below; 12 of those are passed here and the other 160
    // follow from the total.
    Played(1, 2, 200, 12, 20, 6, 2, 150);
    MainUI_Total* total = Screen<MainUI_Total>();
    ASSERT_NE(total, nullptr);
    total->ShowAction();
    StepSeconds(3.5);
    ASSERT_TRUE(total->IsShow());
    engine::Image pixels = Capture("song_result");
    // The rank plate (rank 5 of this play: "A", a warm metal) and the green Next button.
    const engine::Color32 plate = At(pixels, -210.0f, -170.0f + 90.0f);
    EXPECT_GT(plate.r, plate.b) << Rgb(plate);
    const engine::Color32 next = At(pixels, 780.0f - 120.0f, -440.0f + 30.0f);
    EXPECT_GT(next.g, next.r + 40) << Rgb(next);
    EXPECT_EQ(total->TextHitTimes[MainUI_Total::Perfect]->GetText(), "172") << "Perfect+ and Perfect";
}

// A panel template placed on the screens layer at a canvas position.
template <typename T>
T* PlacePanel(UIStation& station, engine::Vector2 position) {
    engine::RectTransform* layer = station.RectTransformMainUIShow();
    // Without the layer there is no parent for the panel. The null goes back to the caller, whose
    // ASSERT_NE ends the test.
    if (layer == nullptr)
        return nullptr;
    // T has to provide TemplateName, which is looked up in the ElementUI bundle.
    T* panel = engine::Templates::InstantiateAs<T>(BundleName(eBundle::ElementUI), T::TemplateName,
                                                   &layer->GetGameObject());
    if (panel != nullptr)
        panel->GetGameObject().template GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
    return panel;
}

TEST_F(SongScreensScreenshotTest, TheRatingConditionAndCollectionPanelsShowTheirValues) {
    // The rating is shown at 9.5 first and raised to 10.25 before ShowAddAction(0.75), so the old
    // value, the gain and the new value agree: 9.5 + 0.75 = 10.25. The label then carries the
    // decimals in a smaller size.
    SongRecordManager::NowRating = 9.5f;
    LocalSaveDataSystem::SetNickName("Mika");
    GroupRating* rating = PlacePanel<GroupRating>(Station(), {-520.0f, 300.0f});
    GroupConditionRate* condition = PlacePanel<GroupConditionRate>(Station(), {0.0f, 0.0f});
    GroupCollectRewards* collect = PlacePanel<GroupCollectRewards>(Station(), {520.0f, -300.0f});
    ASSERT_NE(rating, nullptr);
    ASSERT_NE(condition, nullptr);
    ASSERT_NE(collect, nullptr);
    rating->Show();
    SongRecordManager::NowRating = 10.25f;
    rating->ShowAddAction(0.75f);
    // Halfway through the margin of "at least 80 % Perfect or better".
    MusicScore score(100);
    // With 10 misses in 100 notes, 90 % is still within reach. That is 10 points above the
    // required 80, hence "+10%", and half of the 20 points that may be lost, hence the half-filled
    // bar.
    score.Perfect_P = 30;
    score.Miss = 10;
    MGSysteam::musicScore = score;
    condition->Show({5, 80, 4});
    // The same gain is given as a range and as a step: 200 + 50 = 250, the number the label must
    // end on.
    collect->StartValue = 200;
    collect->EndValue = 250;
    collect->Show();
    collect->ShowAddAction(50);
    StepSeconds(1.5);
    engine::Image pixels = Capture("song_panels");

    // The bar is filled on its left half only.
    const engine::Color32 filled = At(pixels, -40.0f - 180.0f, -10.0f);
    EXPECT_TRUE(Near(filled, engine::Color{0.35f, 0.85f, 1.0f, 1.0f}, 30)) << Rgb(filled);
    const engine::Color32 empty = At(pixels, -40.0f + 180.0f, -10.0f);
    EXPECT_FALSE(Near(empty, engine::Color{0.35f, 0.85f, 1.0f, 1.0f}, 60)) << Rgb(empty);
    // The player picture's frame.
    const engine::Color32 frame = At(pixels, -520.0f - 185.0f - 62.0f, 300.0f);
    EXPECT_GT(frame.b, 150) << Rgb(frame);
    EXPECT_EQ(rating->TextRating->GetText(), "10<size=20>.25</size>");
    EXPECT_EQ(rating->TextName->GetText(), "Mika");
    EXPECT_EQ(condition->TextNowPoint->GetText(), "+10%");
    EXPECT_EQ(collect->TextDailyCollect->GetText(), "250/1000");
}

}  // namespace
}  // namespace songs_screens_test
