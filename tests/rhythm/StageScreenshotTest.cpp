/*
 * Renders the whole stage into an off-screen device and judges the picture by sampling pixels. A
 * test loads a small chart, starts the stage, steps to the moment of interest and calls Capture,
 * which draws one more frame, saves it as a PNG and returns it. Helpers turn field or canvas
 * positions into pixels, and the checks compare colour channels with loose limits instead of
 * comparing whole images. The plain red background makes it possible to tell a drawn object from
 * an empty spot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/presentation/SceneBgObj.h"
#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/FullComboObj.h"
#include "rhythm/FullComboObjB.h"
#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/MainTipPiontObj.h"
#include "rhythm/MusicScore.h"
#include "rhythm/Note_WordBg.h"
#include "rhythm/UICombo.h"
#include "rhythm/UIPauseOptionObj.h"
#include "tests/rhythm/StageFixture.h"
#include "ui/flow/FlowLayout.h"
#include "ui/station/UiStationSetup.h"

namespace rhythm_test {
namespace {

// Exactly half of the 1920 x 1080 canvas in both directions, which is why the canvas helpers
// divide by 2. Changing one size without the other breaks their mapping.
constexpr int ShotWidth = 960;
constexpr int ShotHeight = 540;
const engine::Color BackgroundRed{1.0f, 0.0f, 0.0f, 1.0f};
// Where on the field the top edge of the screen lies, near enough for a word placed there to be cut.
constexpr float EdgeZ = 74.0f;

// The game scene's stage drawn off-screen (960 x 540): the scene background (plain red here) on the
// UI camera, the play field through the play camera over it, the stage's overlays on top.
class StageScreenshotTest : public StageFixture {
protected:
    void BuildStage() override {
        // The font, screen size, device and renderers are set up before StageFixture::BuildStage,
        // so that the stage is built with them in place.
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        Backend().SetScreen({ShotWidth, ShotHeight});
        engine::Platform::SetScreen(ShotWidth, ShotHeight);
        device = engine::SdlRenderDevice::CreateOffscreen(ShotWidth, ShotHeight);
        ASSERT_NE(device, nullptr);
        engine::SceneRenderer::Install(*device);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->AttachAfterWorld();
        SceneBgObj::RegisterTemplate();
        // The UI camera service, as the application installs it: the scene background is its canvas.
        UiStationSetup::Register();
        StageFixture::BuildStage();
        // Fetched after the stage is built; the image is switched on and coloured here so that
        // empty parts of the field show a known red.
        SceneBgObj& background = SceneBgObj::Instance();
        background.BGImage().GetGameObject().SetActive(true);
        background.BGImage().SetColor(BackgroundRed);
    }
    void TearDown() override {
        // The UI renderer was built on the device, so it goes first. The scene renderer is
        // uninstalled next, and the device is released after the stage, which may still need it
        // while being torn down.
        renderer.reset();
        engine::SceneRenderer::Uninstall();
        StageFixture::TearDown();
        device.reset();
        engine::FontLibrary::Reset();
    }

    engine::Image Capture(const std::string& name) {
        // Draws the current state before the pixels are read. Time therefore moves on by one
        // frame, and anything compared with the picture should be read after Capture.
        StepFrame();
        engine::Image pixels = device->ReadPixels();
        const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/rhythm";
        std::filesystem::create_directories(folder);
        // A failed save marks the test as failed but does not end it; the colour checks work on
        // the pixels in memory, not on the file.
        EXPECT_TRUE(pixels.SavePng(folder + "/" + name + ".png"));
        return pixels;
    }
    // The pixel of a point of the play field.
    engine::Color32 FieldPixel(const engine::Image& image, engine::Vector3 local) const {
        // Field positions are relative to the stage's origin, so it is added before projecting.
        // Screen y counts from the bottom and image rows from the top, hence the flip: a screen y
        // of 0 becomes row 539.
        const engine::Vector3 screen = stage->MainCamera->WorldToScreenPoint(stage->OriginPosition + local);
        return image.At(static_cast<int>(screen.x), ShotHeight - 1 - static_cast<int>(screen.y));
    }
    // The pixel of a point of the 1920 x 1080 canvas (from its centre, y up).
    static engine::Color32 CanvasPixel(const engine::Image& image, engine::Vector2 at) {
        // For example, the point (-800, 150) becomes x = 480 - 400 = 80 and y = 270 - 75 = 195.
        const int x = static_cast<int>(ShotWidth / 2.0f + at.x / 2.0f);
        const int y = static_cast<int>(ShotHeight / 2.0f - at.y / 2.0f);
        return image.At(x, y);
    }
    // Pixels of a canvas rectangle that are neither black nor the dimmed background.
    static int Drawn(const engine::Image& image, engine::Vector2 centre, engine::Vector2 size) {
        int count = 0;
        // The top left pixel of the rectangle. A centre of (0, 0) with size 400 x 200 starts at
        // (380, 220) and covers 200 x 100 pixels.
        const int x0 = static_cast<int>(ShotWidth / 2.0f + (centre.x - size.x / 2) / 2.0f);
        const int y0 = static_cast<int>(ShotHeight / 2.0f - (centre.y + size.y / 2) / 2.0f);
        for (int y = y0; y < y0 + static_cast<int>(size.y / 2); ++y)
            for (int x = x0; x < x0 + static_cast<int>(size.x / 2); ++x) {
                const engine::Color32 c = image.At(x, y);
                // Red is left out of the test because the background is red. White, gold or blue
                // parts pass through their green or blue channel.
                if (c.g > 60 || c.b > 60)
                    ++count;
            }
        return count;
    }
    // The limits leave room for how strongly the stage dims the background; what counts is that
    // green and blue stay low.
    static bool DimRed(engine::Color32 c) { return c.r > 90 && c.g < 40 && c.b < 50; }

    // Declared before the renderer, so that by the reverse order of destruction the renderer goes
    // first here too.
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(StageScreenshotTest, ThePlayFieldMidSongShowsOverTheSceneBackground) {
    GameNoteData line = Row(CheckLineLane, 0.2f);
    LoadRows({Row(NoTipLane, 2.0f, 1, {-60, 0, 20}), Row(NoTipLane, 2.1f, 2, {40, 0, 30}),
              Row(FallLane, 2.0f), line, Row(NoTipLane, 6.0f)},
             4, 8.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    // The two notes are due at 2.0 and 2.1, so at 1.7 both are still waiting on the field. The
    // pixels checked below are at the positions given in their rows.
    ASSERT_TRUE(StepUntil([this] { return stage->PhaseTimer() >= 1.7; }));
    const engine::Image shot = Capture("stage_play_field");
    EXPECT_TRUE(DimRed(FieldPixel(shot, {0, 0, 60}))) << "the background, dimmed, where the field is empty";
    EXPECT_FALSE(DimRed(FieldPixel(shot, {-60, 0, 20}))) << "the tap note over the background";
    EXPECT_FALSE(DimRed(FieldPixel(shot, {40, 0, 30}))) << "the EX note";
    const engine::Color32 onLine = FieldPixel(shot, {100, 0, -50});
    EXPECT_GT(onLine.g, 150) << "the judgement line";
    // The rectangle covers 280 x 40 pixels near the top right corner, starting at pixel (620, 15).
    EXPECT_GT(Drawn(shot, {560, 470}, {560, 80}), 50) << "the score";
}

TEST_F(StageScreenshotTest, TheReadyCount) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    stage->StartGame();
    // Falls after "Go" appears at 0.5 s and before its way out begins at 1.05 s, counting from the
    // start of the ready count.
    StepSeconds(0.9);
    const engine::Image shot = Capture("stage_ready_count");
    EXPECT_GT(Drawn(shot, {0, 0}, {400, 200}), 400) << "Go";
    const engine::Color32 bar = CanvasPixel(shot, {-800, 150});
    EXPECT_GT(bar.r, 200);
    EXPECT_GT(bar.g, 150) << "the opened bar";
}

TEST_F(StageScreenshotTest, ThePausePanel) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    stage->PauseGame();
    stage->UI_PauseOption->Init(999);  // a character without a picture
    stage->UI_PauseOption->Play();
    StepSeconds(0.6);
    const engine::Image shot = Capture("stage_pause_panel");
    const engine::Color32 frame = CanvasPixel(shot, {200, 200});
    EXPECT_LT(frame.r, 60);
    EXPECT_GT(frame.b, 40) << "the panel's frame";
    const engine::Color32 button = CanvasPixel(shot, {-50, 90});
    EXPECT_GT(button.r, 200) << "the resume button";
    // Just 14 pixels to the right of the button sample in the same row, so the two colours tell
    // the icon from the plate it lies on.
    const engine::Color32 icon = CanvasPixel(shot, {-22, 90});
    EXPECT_GT(icon.b, icon.r + 60) << "the resume button's icon";
    const engine::Color32 rim = CanvasPixel(shot, {-560, 421});
    EXPECT_GT(rim.r, 180);
    EXPECT_GT(rim.g, 120);
    EXPECT_LT(rim.b, 120) << "the gold frame around the character's picture";
    EXPECT_TRUE(stage->UI_PauseOption->ImageCharacter->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage->UI_PauseOption->ImageFallback->GetGameObject().ActiveSelf())
        << "the stand-in gives way to the picture";
}

TEST_F(StageScreenshotTest, ThePausePanelShowsTheStandInCoverUntilAPictureArrives) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    stage->PauseGame();
    UIPauseOptionObj& pause = *stage->UI_PauseOption;
    pause.Play();
    pause.ImageCharacter->GetGameObject().SetActive(false);  // as while the picture is still asked for
    StepSeconds(0.6);
    const engine::Image shot = Capture("stage_pause_stand_in");
    EXPECT_TRUE(pause.ImageFallback->GetGameObject().ActiveSelf());
    // The cover's disc: dark grooves around a warm label.
    const engine::Color32 groove = CanvasPixel(shot, {-560, -40 + 450 - 232 * 900.0f / 540 + 110});
    EXPECT_LT(groove.r, 70);
    EXPECT_LT(groove.g, 70);
    const engine::Color32 label = CanvasPixel(shot, {-560 - 40, -40 + 450 - 232 * 900.0f / 540});
    EXPECT_GT(label.r, 200) << "the disc's label";
    const engine::Color32 sleeve = CanvasPixel(shot, {-560, -40 - 400});
    EXPECT_GT(sleeve.b, sleeve.r) << "the sleeve below the disc";
}

TEST_F(StageScreenshotTest, TheAllPerfectBannerOnTheField) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    // The stage holds its banners through a common type, so the cast is needed to reach the plates
    // behind the words.
    auto* banner = dynamic_cast<FullComboObjB*>(stage->fullComboObjAP.Get());
    ASSERT_NE(banner, nullptr);
    banner->ShowFX();
    // By 0.8 s the words rest on their path, so at this point the plates are sampled at rest and
    // not in motion.
    StepSeconds(1.0);
    const engine::Image shot = Capture("stage_all_perfect_banner");
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vector3 at = banner->WordObjBg[i]->GetTransform().Position();
        // Position is already in world space, so unlike in FieldPixel no origin is added here.
        const engine::Vector3 screen = stage->MainCamera->WorldToScreenPoint(at);
        const engine::Color32 plate =
            shot.At(static_cast<int>(screen.x), ShotHeight - 1 - static_cast<int>(screen.y));
        EXPECT_GT(plate.r, plate.b + 50) << "the golden plate behind word " << i;
    }
}

TEST_F(StageScreenshotTest, TheChallengePanel) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    GroupConditionRateGame& panel = GroupConditionRateGame::Build(FlowLayout::Canvas("Challenge", 0));
    panel.Show(MusicConditionData{4, 4, 1});  // at most four misses
    MusicScore score(100);
    // Two of the four allowed misses are used, which leaves the gauge half full and the condition
    // still met, so the clear badge must be showing.
    score.Miss = 2;
    panel.ProgressUpdate(score);
    StepSeconds(0.5);
    const engine::Image shot = Capture("stage_challenge_panel");
    ASSERT_TRUE(panel.ImageClear->GetGameObject().ActiveSelf());
    constexpr int Y = 300;
    const engine::Color32 body = CanvasPixel(shot, {-620, Y + 66});
    EXPECT_LT(body.r, 60);
    EXPECT_GT(body.b, body.r) << "the panel's glass";
    // The two gauge samples lie 200 units to the left and right of x = -660. With half of the
    // gauge left, the left one must be filled and the right one empty.
    const engine::Color32 full = CanvasPixel(shot, {-620 - 40 - 200, Y - 20});
    EXPECT_GT(full.g, 150) << "the gauge's fill, half left";
    const engine::Color32 empty = CanvasPixel(shot, {-620 - 40 + 200, Y - 20});
    EXPECT_LT(empty.g, 60) << "the gauge's empty track";
    const engine::Color32 mark = CanvasPixel(shot, {-620 + 270 - 20, Y - 20});
    EXPECT_GT(mark.g, mark.r + 40) << "the green clear badge";
}

// The stage's own challenge panel, shown during a challenge, leaves the song's title and difficulty in
// the top left corner in sight.
TEST_F(StageScreenshotTest, TheChallengePanelLeavesTheSongsTitleAndDifficultyInSight) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    // Looks up the panel the stage itself has built instead of building one, so the boxes compared
    // are those of the real layout.
    engine::GameObject* panels = engine::GameObject::Find("StagePanels");
    ASSERT_NE(panels, nullptr);
    auto* panel = panels->GetComponentInChildren<GroupConditionRateGame>(true);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* root = &panel->GetGameObject();
    panel->Show(MusicConditionData{4, 4, 1});
    stage->SongText->SetText("Tide Lantern");
    stage->LvText->SetText("Easy");
    StepSeconds(0.5);
    const engine::Image shot = Capture("stage_challenge_with_title");
    // Makes a rectangle from two opposite corners, index 0 and index 2, with the size as their
    // difference. This holds for boxes that are not rotated.
    auto box = [](const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
    };
    const engine::Rect challenge = box(*root->GetRectTransform());
    for (engine::ui::Text* label : {stage->SongText.Get(), stage->LvText.Get()}) {
        const engine::Rect text = box(*label->GetGameObject().GetRectTransform());
        // Two boxes are apart when one ends before the other begins along either axis. Touching
        // edges count as apart: a text starting at x = 400 beside a panel ending at 400 passes.
        const bool apart = text.XMax() <= challenge.XMin() || challenge.XMax() <= text.XMin() ||
                           text.YMax() <= challenge.YMin() || challenge.YMax() <= text.YMin();
        EXPECT_TRUE(apart) << label->GetGameObject().Name() << " lies under the challenge panel";
    }
}

// A background word the chart places at the field's top edge is moved in until its letters show whole;
// one that fits stays where the chart puts it.
TEST_F(StageScreenshotTest, ABackgroundWordAtTheFieldsEdgeShowsWhole) {
    // The word's middle is put near the top edge of the screen, so without being moved in, its
    // letters would be cut.
    GameNoteData edge = Row(BgWordLane, 1.0f, 1, {0.0f, 0.0f, EdgeZ});
    edge.word = "Tide";
    GameNoteData middle = Row(BgWordLane, 2.0f, 1, {0.0f, 0.0f, 0.0f});
    middle.word = "Sea";
    LoadRows({edge, middle, Row(NoTipLane, 5.0f)}, 1, 8.0);
    stage->StartGame();
    // Waits for the first word alone to be listed, so that the letters counted below belong to the
    // word at the edge.
    ASSERT_TRUE(StepUntil([this] { return Field().ActiveBgNoteList.size() == 1; }, 1200));
    StepSeconds(0.4);
    const engine::Image shot = Capture("stage_background_word_at_the_edge");
    // The word's letters: light lilac on the dimmed red background (the time bar's marker is white).
    auto letter = [](engine::Color32 c) { return c.g > 120 && c.b > 120 && c.g < 220; };
    int drawn = 0, atTheEdge = 0;
    for (int y = 0; y < ShotHeight; ++y) {
        // Scans 300 columns around the middle, 330 to 629, over the full height. Letters found in
        // the top 6 rows would mean that the word touches the edge.
        for (int x = ShotWidth / 2 - 150; x < ShotWidth / 2 + 150; ++x) {
            if (!letter(shot.At(x, y)))
                continue;
            ++drawn;
            if (y < 6)
                ++atTheEdge;
        }
    }
    EXPECT_GT(drawn, 50) << "the word shows";
    EXPECT_EQ(atTheEdge, 0) << "the word's letters reach the screen's edge";
    // Set inside the waiting condition below, which looks through the active words at each step
    // until the one reading "Sea" appears.
    const Note_WordBg* word = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (BackgroundWord* shown : Field().ActiveBgNoteList) {
                const auto* bg = dynamic_cast<Note_WordBg*>(shown);
                if (bg != nullptr && bg->WordText != nullptr && bg->WordText->Text() == "Sea")
                    word = bg;
            }
            return word != nullptr;
        },
        600));
    // The chart gives this word z = 0, so in world space it must stand at the origin's z. A shift
    // would mean that a word that already fits was moved.
    EXPECT_NEAR(word->GetTransform().Position().z, stage->OriginPosition.z, 1e-3f);
}

TEST_F(StageScreenshotTest, ADenseMomentOfASampleChart) {
    SetStep(1.0 / 30.0);
    MGSetting::AutoPlay = true;
    LoadSample(3, 5);
    stage->StartGame();
    // Every part has to be present in the same frame: six notes, a combo of 10, a tip guide, a
    // linking line, and both falling and word notes. The limit of 2000 steps at 1/30 s is about 67
    // s of play.
    ASSERT_TRUE(StepUntil(
        [this] {
            bool guide = false;
            for (MainTipPiontObj* tip : stage->TipGuides.MainTipPiont)
                guide = guide || (tip != nullptr && tip->GetGameObject().ActiveSelf());
            bool linked = false;
            for (DoubleLine* line : stage->DoubleLinePool)
                linked = linked || line->MyState == DoubleLine::State::Show;
            return NotesOnScreen() >= 6 && MGSysteam::Combo() >= 10 && guide && linked &&
                   !Field().ActiveFallNoteList.empty() && !Field().ActiveNoteList.empty();
        },
        2000));
    const engine::Image shot = Capture("stage_dense_moment");
    EXPECT_TRUE(stage->UI_Combo->Showing());
    EXPECT_GT(Drawn(shot, {0, 330}, {600, 260}), 300) << "the combo counter";
    int field = 0;
    // Runs after Capture, so the positions match the frame in the picture. The origin is
    // subtracted because FieldPixel adds it again. One note that differs from the bare background
    // is enough.
    for (const BasisNote* note : Field().ActiveNoteList)
        field += DimRed(FieldPixel(shot, note->WorldPosition() - stage->OriginPosition)) ? 0 : 1;
    EXPECT_GT(field, 0) << "word notes drawn";
}

TEST_F(StageScreenshotTest, TheFullComboBanner) {
    LoadRows({Row(NoTipLane, 3.0f)}, 1, 6.0);
    stage->StartGame();
    ASSERT_TRUE(StepUntilMusic());
    stage->fullComboObjFC->ShowFX();
    StepSeconds(1.0);
    const engine::Image shot = Capture("stage_full_combo_banner");
    // Lies left of the word area, which begins at x = -700, so this sample meets the band itself
    // and not a letter.
    const engine::Color32 band = CanvasPixel(shot, {-850, -50});
    EXPECT_GT(band.b, band.r) << "the banner's band over the field";
    EXPECT_GT(Drawn(shot, {0, 60}, {1400, 240}), 2000) << "its four words";
}

}  // namespace
}  // namespace rhythm_test
