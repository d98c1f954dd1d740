/*
 * Renders the settings screen and the calibration page, then compares single pixels with the
 * layout's colours. A point is sampled only after the entrance has finished, as the positions hold
 * for the screen at rest. Each failed comparison prints the colour that was found.
 */
#include <gtest/gtest.h>

#include "screens/settings/CorrectionNote.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/MainUI_Setting.h"
#include "tests/screens/ScreenshotFixture.h"
#include "widgets/screen/ScreenLayout.h"

namespace screens_test {
namespace {

class SettingsScreenshotTest : public ScreenshotFixture {};

TEST_F(SettingsScreenshotTest, TheSettingsScreenShowsItsTabsAndTheGamePageRows) {
    MainUI_Setting* settings = Screen<MainUI_Setting>();
    settings->Show([] {}, 0);
    StepSeconds(0.7);
    ASSERT_TRUE(settings->IsShow());
    engine::Image pixels = Capture("settings");
    // The selected tab (grown and moved right) and an unselected one below it.
    const engine::Color32 selected = At(pixels, -660.0f, 220.0f);
    EXPECT_TRUE(Near(selected, ScreenLayout::TabOn)) << Rgb(selected);
    // Sampled 20 to the right of x -930, at -910. The last argument widens the accepted colour
    // difference for this and some other samples.
    const engine::Color32 other = At(pixels, -930.0f + 20.0f, 130.0f);
    EXPECT_TRUE(Near(other, ScreenLayout::TabOff, 20)) << Rgb(other);
    // The first row's plate and the offset row's calibrate button.
    const engine::Color32 plate = At(pixels, 40.0f, 360.0f);
    EXPECT_TRUE(Near(plate, ScreenLayout::PanelLight, 20)) << Rgb(plate);
    const engine::Color32 calibrate = At(pixels, 720.0f, -20.0f);
    EXPECT_TRUE(Near(calibrate, ScreenLayout::Shop)) << Rgb(calibrate);
}

TEST_F(SettingsScreenshotTest, TheCalibrationPageShowsTheLaneTheHitLineAndAFallingNote) {
    MainUI_CorrectionPage* page = Screen<MainUI_CorrectionPage>();
    page->Show({});
    // The first note starts 0.5 s after the entrance and has fallen half a second.
    StepSeconds(0.8 + 0.5 + 0.45);
    ASSERT_TRUE(page->IsShow());
    CorrectionNote* note = page->NotePool[0].Get();
    ASSERT_EQ(note->MyStatus, CorrectionNote::Status::Normal);
    // The falling note has no fixed height, so its position is read from the object and used for
    // the sample below. No time may be stepped between this and the capture.
    const float noteY = note->GetGameObject().GetTransform().LocalPosition().y;
    ASSERT_LT(noteY, 500.0f);
    engine::Image pixels = Capture("calibration");
    // The offset of 120 moves the sample sideways, clear of the note falling at x -200.
    const engine::Color32 lane = At(pixels, -200.0f + 120.0f, -420.0f);
    EXPECT_TRUE(Near(lane, {0.10f, 0.13f, 0.22f, 1.0f}, 20)) << Rgb(lane);
    const engine::Color32 line = At(pixels, -200.0f + 150.0f, CorrectionNote::HitLineY);
    EXPECT_TRUE(Near(line, ScreenLayout::Title, 20)) << Rgb(line);
    const engine::Color32 falling = At(pixels, -200.0f, noteY);
    // Orange is checked by its channels, much red and limited blue, and not by one exact colour.
    EXPECT_GT(falling.r, 200) << "an orange note " << Rgb(falling);
    EXPECT_LT(falling.b, 160) << Rgb(falling);
    const engine::Color32 plus = At(pixels, 790.0f + 45.0f, -20.0f);
    EXPECT_TRUE(Near(plus, ScreenLayout::Step)) << Rgb(plus);
}

}  // namespace
}  // namespace screens_test
