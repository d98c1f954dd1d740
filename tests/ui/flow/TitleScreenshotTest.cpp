/*
 * Draws the title and the loading screen into an off-screen surface, saves each picture as a PNG
 * and compares chosen pixels with the expected colours. The fixture installs the render device
 * before a test loads a scene and releases it last. Each test registers a scene that holds only
 * its own screen, steps to a moment when the picture is known, and reads the pixels back. Flat
 * areas are compared by colour, while lettering is checked by counting pixels of ink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/UiRenderer.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/flow/FlowScenes.h"

namespace {

// The title screen drawn into an off-screen surface at half the reference size.
class TitleScreenshotTest : public FlowFixture {
protected:
    // Width and Height keep the 16:9 shape of the reference canvas, so At can use one scale for
    // both axes.
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    void SetUp() override {
        FlowFixture::SetUp();
        engine::FontLibrary::Reset();  // the game's own font, as a player sees it
        Backend().SetScreen({Width, Height});
        device = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
        // A fatal failure ends SetUp here, before the device is dereferenced. TearDown still runs
        // and copes with the renderer being null.
        ASSERT_NE(device, nullptr);
        // Installed, so the pictures the screens load become textures of this device.
        engine::SceneRenderer::Install(*device);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->AttachAfterWorld();
    }
    // The order matters: the renderer refers to the device and goes first, and the device goes
    // last because pictures loaded by the screens are its textures.
    void TearDown() override {
        renderer.reset();
        engine::SceneRenderer::Uninstall();
        FlowFixture::TearDown();
        device.reset();
    }

    // A pixel at reference-canvas coordinates (origin at the centre, y up).
    engine::Color32 At(const engine::Image& pixels, float x, float y) const {
        // The scale is 960 / 1920 = 0.5. The point (-900, 500) becomes px = 480 - 450 = 30 and py
        // = 270 - 250 = 20; y is subtracted because image rows run downwards.
        const float scale = static_cast<float>(Width) / 1920.0f;
        const int px = static_cast<int>(Width / 2.0f + x * scale);
        const int py = static_cast<int>(Height / 2.0f - y * scale);
        return pixels.At(px, py);
    }
    // Each colour channel may differ by the tolerance on its own; alpha is not compared.
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Adding 0.5 rounds to the nearest byte: 0.16 * 255 is 40.8 and becomes 41, where plain
    // truncation would give 40.
    static engine::Color32 Byte(float r, float g, float b) {
        return {static_cast<uint8_t>(r * 255.0f + 0.5f), static_cast<uint8_t>(g * 255.0f + 0.5f),
                static_cast<uint8_t>(b * 255.0f + 0.5f), 255};
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(TitleScreenshotTest, TheTitleScreenIsDrawnWithItsPictureLogoAndHint) {
    engine::SceneManager::RegisterScene("TitleOnly", [] { FlowScenes::BuildTitleScene(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("TitleOnly"));
    ASSERT_TRUE(StepUntilTitleIdle());
    StepSeconds(0.2);  // the fade in is over

    engine::Image pixels = device->ReadPixels();
    const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/ui_flow";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/title.png";
    ASSERT_TRUE(pixels.SavePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    EXPECT_TRUE(Near(At(pixels, -900, 500), Byte(0.16f, 0.38f, 0.66f))) << "the sky in the top corner";
    EXPECT_TRUE(Near(At(pixels, -900, -500), Byte(0.05f, 0.24f, 0.45f))) << "the sea at the bottom";
    EXPECT_TRUE(Near(At(pixels, -450, 220), Byte(0.99f, 0.97f, 0.90f))) << "the logo plate";
    // The isle's sand near the shore, and its green crown.
    const engine::Color32 sand = At(pixels, 150, -220);
    // Drawn shapes are held to ranges and not to one exact colour; the grass only has to be
    // greener than it is red or blue by more than 40.
    EXPECT_TRUE(sand.r > 200 && sand.g > 150 && sand.g < 240 && sand.b < 170) << "the island's sand";
    const engine::Color32 grass = At(pixels, -40, -190);
    EXPECT_TRUE(grass.g > grass.r + 40 && grass.g > grass.b + 40) << "the island's grass";

    // The logo's letters and the hint's letters are drawn (dark on the plate, light on the sea).
    int logoInk = 0;
    int hintInk = 0;
    // Two reference units are one pixel of this surface, so each column is sampled once. The low
    // limits ask only that some lettering is there, not for its exact shape.
    for (float x = -300; x <= 300; x += 2) {
        for (float y = 160; y <= 280; y += 4)
            logoInk += Near(At(pixels, x, y), Byte(0.10f, 0.20f, 0.36f), 30) ? 1 : 0;
        for (float y = -350; y <= -310; y += 4)
            hintInk += At(pixels, x, y).r > 200 && At(pixels, x, y).b > 200 ? 1 : 0;
    }
    EXPECT_GT(logoInk, 20);
    EXPECT_GT(hintInk, 10);
}

TEST_F(TitleScreenshotTest, TheLoadingScreenShowsItsArtBarAndVersion) {
    engine::SceneManager::RegisterScene("LoadingOnly", [] { FlowScenes::BuildLoadingScreen(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("LoadingOnly"));
    StepFrames(3);  // early in the preload, before the fade out

    engine::Image pixels = device->ReadPixels();
    const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/ui_flow";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(pixels.SavePng(folder + "/loading.png"));

    EXPECT_TRUE(Near(At(pixels, -900, 500), Byte(0.07f, 0.09f, 0.16f))) << "the background";
    EXPECT_TRUE(Near(At(pixels, -450, 300), Byte(0.11f, 0.52f, 0.60f))) << "the title art";
    // Holds only early in the preload, while the filled part of the bar has not reached this end.
    EXPECT_TRUE(Near(At(pixels, 590, -230), Byte(0.25f, 0.27f, 0.33f))) << "the empty end of the bar";
    int versionInk = 0;
    // The background's red is about 18 of 255, so a red above 150 in this strip comes from the
    // label.
    for (float x = 500; x <= 930; x += 2)
        for (float y = -515; y <= -485; y += 3)
            versionInk += At(pixels, x, y).r > 150 ? 1 : 0;
    EXPECT_GT(versionInk, 5) << "the version label";
}

}  // namespace
