/*
 * Renders the play field into an off-screen device and reads the pixels back to check that notes,
 * words and the guide are drawn where their positions say. The device is created first, the base
 * set-up then builds the camera and field, and only then is the renderer installed on the device.
 * The test stops the clock, spawns its objects, lets frames pass and samples one captured image.
 * World points reach that image through the play camera and a flip of the y axis.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Templates.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "rhythm/MainTipPiontObj.h"
#include "rhythm/Note_WordBg.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

constexpr engine::Color Background{0.05f, 0.04f, 0.12f, 1.0f};

// The play field drawn off-screen through the play camera, as the stage poses it.
class PlayFieldScreenshotTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        device = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
        ASSERT_NE(device, nullptr);
        PlayFieldFixture::SetUp();
        // The renderer works on a device this fixture owns, so TearDown uninstalls it before the
        // pointer is reset.
        engine::SceneRenderer::Install(*device);
        // The camera exists only after the base set-up. A solid clear gives the known colour that
        // the empty-field check and DrawnNear compare against.
        camera->SetClearMode(engine::CameraClear::SolidColor);
        camera->SetBackgroundColor(Background);
    }
    void TearDown() override {
        engine::SceneRenderer::Uninstall();
        PlayFieldFixture::TearDown();
        device.reset();
    }
    engine::Image Capture(const std::string& name) {
        engine::Image pixels = device->ReadPixels();
        const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/rhythm";
        std::filesystem::create_directories(folder);
        // A failed save is reported but does not stop the test, which still gets the image for its
        // pixel checks.
        EXPECT_TRUE(pixels.SavePng(folder + "/" + name + ".png"));
        return pixels;
    }
    // The pixel at a point of the play field.
    engine::Color32 PixelAt(const engine::Image& image, engine::Vector3 world) const {
        const engine::Vector2 screen = ScreenOf(world);
        // Screen y counts up from the bottom and image rows count down from the top: y 0 is row
        // 1079, y 540 is row 539.
        return image.At(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y));
    }
    // Pixels within `radius` of a point that are far from the background.
    int DrawnNear(const engine::Image& image, engine::Vector3 world, int radius) const {
        const engine::Vector2 screen = ScreenOf(world);
        const int cx = static_cast<int>(screen.x);
        const int cy = Height - 1 - static_cast<int>(screen.y);
        const engine::Color32 back = engine::Color32::FromColor(Background);
        int count = 0;
        // Both ends are included, so radius 30 scans 61 by 61 pixels, 3721 in all, and radius 12
        // scans 625.
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const engine::Color32 c = image.At(x, y);
                // The channel differences are summed: 30 on each channel gives 90 and is not
                // counted, 31 on each gives 93 and is.
                if (std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 90)
                    ++count;
            }
        }
        return count;
    }
    // Blue must also lead red by more than 40, so plain white, with its equal channels, does not
    // pass.
    static bool Bluish(engine::Color32 c) { return c.b > 150 && c.b > c.r + 40; }
    static bool Whitish(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

    std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(PlayFieldScreenshotTest, NotesWordsAndAGuideAreDrawnWhereTheyStand) {
    StepFrame();
    // The driver now holds the clock instead of advancing it and no longer updates the notes.
    driver->running = false;
    // The spawned notes have times from 1.7 to 2.9, so at 1.5 they are all still ahead.
    SetPlayClock(1.5);
    const engine::Vector3 tap{-60.0f, 0.0f, 25.0f};
    const engine::Vector3 worded{40.0f, 0.0f, 30.0f};
    const engine::Vector3 hold{70.0f, 0.0f, -35.0f};
    const engine::Vector3 bgWord{-10.0f, 0.0f, -55.0f};
    SpawnWord(Row(NoteType::Normal, 2.0f, tap));
    SpawnWord(Row(NoteType::Double, 2.2f, worded, 1.0f, "sky"));
    SpawnWord(Row(NoteType::ArrowNote, 2.4f, {-15.0f, 0.0f, 40.0f}, 90.0f));
    SpawnWord(Row(NoteType::HoldNote, 2.6f, hold, 1.0f));
    SpawnWord(Row(NoteType::BigNote, 2.8f, {10.0f, 0.0f, -20.0f}));
    SpawnWord(Row(NoteType::DragNote, 2.9f, {-35.0f, 0.0f, -30.0f}));
    // Lane 0 starts at x -100 and lane 2 at 25 * 2 - 100 = -50.
    FallNote& fall = SpawnFall(Row(NoteType::Normal, 1.7f), 0);
    SpawnFall(Row(NoteType::HoldNote, 1.8f, {}, 1.0f), 2);
    auto* word = engine::Templates::InstantiateAs<Note_WordBg>(
        NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::WordBgNote, 1));
    ASSERT_NE(word, nullptr);
    word->GetTransform().SetPosition(bgWord);
    word->ShowWord("HOSHI", 1.0f);
    auto* guide = engine::Templates::InstantiateAs<MainTipPiontObj>(
        NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::MainTipPiont, 1));
    ASSERT_NE(guide, nullptr);
    guide->OriginPosition = {};
    guide->GetTransform().SetPosition({100.0f, 0.0f, 50.0f});
    GameNoteData target;
    target.Pos = {100.0f, 0.0f, -50.0f};
    guide->TipShow(target, 10.0f, 1);
    // The stopped driver skips NoteUpdate, so the falling notes get one pass by hand at the set
    // time.
    for (auto* note : Field().ActiveFallNoteList)
        note->NoteUpdate();
    StepSeconds(0.6);
    const engine::Image image = Capture("play_field");

    // Nothing was spawned at this point, so it must show the exact clear colour.
    EXPECT_EQ(PixelAt(image, {110.0f, 0.0f, -70.0f}), engine::Color32::FromColor(Background))
        << "empty field";
    EXPECT_TRUE(Bluish(PixelAt(image, tap + engine::Vector3{0.0f, 0.0f, 8.0f})))
        << "the tap note's blue body";
    EXPECT_GT(DrawnNear(image, tap, 30), 800) << "the tap note";
    EXPECT_GT(DrawnNear(image, hold, 30), 800) << "the hold with its ring";
    // The loops sample 81 by 25 pixels around the note's centre, and each whitish one adds 1.
    int whiteNearWord = 0;
    const engine::Vector2 center = ScreenOf(worded);
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -40; dx <= 40; ++dx)
            whiteNearWord += Whitish(
                image.At(static_cast<int>(center.x) + dx, Height - 1 - static_cast<int>(center.y) + dy));
    EXPECT_GT(whiteNearWord, 60) << "the word on its note";
    EXPECT_GT(DrawnNear(image, bgWord, 40), 150) << "the background word";
    // The position is read after the steps, so the check follows the guide if it has moved.
    EXPECT_GT(DrawnNear(image, guide->GetTransform().Position(), 12), 100) << "the guide marker";
    EXPECT_GT(DrawnNear(image, fall.WorldPosition(), 12), 200) << "the falling note on its lane";
}

}  // namespace
}  // namespace rhythm_test
