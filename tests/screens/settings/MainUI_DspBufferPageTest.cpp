/*
 * Drives the audio buffer page through its public members and compares three places that can
 * differ: the level shown on the page, the size the engine runs with, and the size in the
 * preference file. Choosing a level touches the page alone; listening or leaving is what moves the
 * shown size to the file and to the engine. The tests first reset the engine to a known size,
 * because the page takes its starting level from there. Simulated time then has to pass the
 * entrance before steps are accepted.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioSettings.h"
#include "engine/storage/Preferences.h"
#include "screens/settings/MainUI_DspBufferPage.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

class MainUI_DspBufferPageTest : public ScreensFixture {
protected:
    MainUI_DspBufferPage* Opened() {
        MainUI_DspBufferPage* page = Screen<MainUI_DspBufferPage>();
        page->Show([this] { ++closing; });
        // The entrance must have finished by now, since level steps are ignored until then.
        StepSeconds(0.55);
        EXPECT_TRUE(page->IsShow());
        return page;
    }
    // Opens a second Preferences over the same file, so the value checked is the one written to
    // disk. The -1 marks a missing key.
    static int StoredSize() {
        return engine::Preferences(PreferenceSystem::Store().FilePath()).GetInt("DspBuffer", -1);
    }
    int closing = 0;
};

// Each level doubles the size: level 4 is 128 doubled three times, 1024. A level between two steps
// or a size between two entries gives no value; neither is rounded to the nearest.
TEST(DspBufferLevelsTest, SixLevelsMapToSixSizesAndNothingElseDoes) {
    const int sizes[] = {128, 256, 512, 1024, 2048, 4096};
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(MainUI_DspBufferPage::SizeOfLevel(static_cast<float>(level)), sizes[level - 1]);
        EXPECT_EQ(MainUI_DspBufferPage::LevelOfSize(sizes[level - 1]), static_cast<float>(level));
    }
    EXPECT_EQ(MainUI_DspBufferPage::SizeOfLevel(0.0f), std::nullopt);
    EXPECT_EQ(MainUI_DspBufferPage::SizeOfLevel(2.5f), std::nullopt);
    EXPECT_EQ(MainUI_DspBufferPage::SizeOfLevel(7.0f), std::nullopt);
    EXPECT_EQ(MainUI_DspBufferPage::LevelOfSize(960), std::nullopt);
    EXPECT_EQ(MainUI_DspBufferPage::LevelOfSize(8192), std::nullopt);
}

TEST_F(MainUI_DspBufferPageTest, TheLevelIsTakenFromTheEngineAndStepsStayWithinTheSix) {
    ASSERT_TRUE(engine::AudioSettings::Reset(1024));
    MainUI_DspBufferPage* page = Screen<MainUI_DspBufferPage>();
    EXPECT_FLOAT_EQ(page->DspLv, 4.0f);
    EXPECT_EQ(page->DspSizeText->GetText(), "1024");
    page->Show({});
    page->DspBufferLvAdd(true);
    EXPECT_FLOAT_EQ(page->DspLv, 4.0f) << "nothing during the entrance";
    StepSeconds(0.55);
    // From level 4 the three steps go 5, 6 and then stay at 6; there is no wrap to 1.
    page->DspBufferLvAdd(true);
    page->DspBufferLvAdd(true);
    page->DspBufferLvAdd(true);
    EXPECT_FLOAT_EQ(page->DspLv, 6.0f);
    EXPECT_EQ(page->NowvDspSize, 4096);
    EXPECT_EQ(page->DspSizeText->GetText(), "4096");
    EXPECT_FLOAT_EQ(page->SliderLevel->Value(), 6.0f);
    // Five of the seven steps lead from 6 down to 1, and the other two are held there.
    for (int i = 0; i < 7; ++i)
        page->DspBufferLvAdd(false);
    EXPECT_FLOAT_EQ(page->DspLv, 1.0f);
    EXPECT_EQ(page->DspSizeText->GetText(), "128");
    page->SliderLevel->SetValue(3.0f);
    EXPECT_EQ(page->NowvDspSize, 512) << "the slider picks a level";
    EXPECT_EQ(engine::AudioSettings::BufferSize(), 1024) << "choosing applies nothing";
}

TEST_F(MainUI_DspBufferPageTest, ASizeOutsideTheTableIsShownAndTheLevelStays) {
    if (!engine::AudioSettings::Reset(960))
        GTEST_SKIP() << "the audio device takes only listed sizes";
    MainUI_DspBufferPage* page = Opened();
    EXPECT_EQ(page->DspSizeText->GetText(), "960");
    // 960 has no level, so the text shows the engine's size while the level stays 1. The next step
    // counts from that level and gives 2, which is 256.
    EXPECT_FLOAT_EQ(page->DspLv, 1.0f);
    page->DspBufferLvAdd(true);
    EXPECT_FLOAT_EQ(page->DspLv, 2.0f);
    EXPECT_EQ(page->DspSizeText->GetText(), "256");
}

TEST_F(MainUI_DspBufferPageTest, LeavingStoresAndAppliesTheShownSizeWithOrWithoutListening) {
    ASSERT_TRUE(engine::AudioSettings::Reset(1024));
    MainUI_DspBufferPage* page = Opened();
    page->DspBufferLvSet(2.0f);
    page->EscapeDo();
    // The closing callback runs early in the exit; the page counts as hidden only after the
    // further half second below.
    StepSeconds(0.1);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(StoredSize(), 256);
    EXPECT_EQ(engine::AudioSettings::BufferSize(), 256) << "applied though never listened to";
    StepSeconds(0.5);
    EXPECT_TRUE(page->IsHide());

    page->Show({});
    StepSeconds(0.55);
    page->DspBufferLvSet(5.0f);
    // Listening stores and applies the chosen size before the track plays, without waiting for the
    // page to close.
    page->AudioPlay();
    EXPECT_EQ(StoredSize(), 2048);
    EXPECT_EQ(engine::AudioSettings::BufferSize(), 2048);
    EXPECT_TRUE(page->BGMPlayer->IsPlaying());
    page->DspBufferLvSet(4.0f);
    EXPECT_FALSE(page->BGMPlayer->IsPlaying()) << "another level stops the track";

    // The size already applied: stored again, the audio is not restarted.
    ASSERT_TRUE(engine::AudioSettings::Reset(1024));
    page->HideAction();
    StepSeconds(0.6);
    EXPECT_EQ(StoredSize(), 1024);
    EXPECT_EQ(engine::AudioSettings::BufferSize(), 1024);
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "was not applied"));
}

}  // namespace
}  // namespace screens_test
