#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/presentation/PersistentObjectTemplates.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/ui/UiRenderer.h"
#include "tests/ui/station/StationFixture.h"
#include "ui/station/UiStationSetup.h"

namespace {

// The game's drawing as it runs: the scene renderer's cameras, then the UI after the world, into an
// off-screen surface; the UI root with its camera, the scene background with the shipped picture and
// the touch panel.
class TouchEffectScreenshotTest : public UiRootFixture {
protected:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    void SetUp() override {
        UiRootFixture::SetUp();
        Backend().SetScreen({Width, Height});
        device = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
        ASSERT_NE(device, nullptr);
        engine::SceneRenderer::Install(*device);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->AttachAfterWorld();
        engine::AssetCatalogue::ResetMain();
        ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
        UiStationSetup::Register();
        PersistentObjectTemplates::Register();
        BuildRoot();
    }
    void TearDown() override {
        renderer.reset();
        engine::SceneRenderer::Uninstall();
        engine::AssetCatalogue::ResetMain();
        UiRootFixture::TearDown();
        device.reset();
    }

    engine::Image Capture(const std::string& name) {
        engine::Image pixels = device->ReadPixels();
        const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/ui_station";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(pixels.SavePng(folder + "/" + name + ".png"));
        return pixels;
    }
    // Pixels within `radius` of a screen point (y up) that turned into the effect's pale yellow.
    static int EffectPixelsNear(const engine::Image& before, const engine::Image& after,
                                engine::Vector2 point, int radius) {
        const int cx = static_cast<int>(point.x);
        const int cy = Height - 1 - static_cast<int>(point.y);
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const engine::Color32 was = before.At(x, y);
                const engine::Color32 now = after.At(x, y);
                const int change =
                    std::abs(now.r - was.r) + std::abs(now.g - was.g) + std::abs(now.b - was.b);
                if (change > 60 && now.r > 200 && now.r - now.b > 40)
                    ++count;
            }
        }
        return count;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(TouchEffectScreenshotTest, ATapShowsTheTouchEffectOverTheSceneBackgroundWhereItWas) {
    // As the lobby and the title set them up.
    SceneBgObj::Instance().SwitchBgPicture(0, true);
    TouchPanel::Instance().SetShow(true, true);
    StepSeconds(0.7);
    ASSERT_EQ(SceneBgObj::Instance().Status, SceneBgObj::status::ShowBlur);
    ASSERT_NE(SceneBgObj::Instance().BGImage().GetSprite(), nullptr);
    const engine::Image before = Capture("touch_before");
    // The picture covers the screen.
    EXPECT_NE(before.At(Width / 2, Height / 2), (engine::Color32{0, 0, 0, 255}));

    const engine::Vector2 tap{300.0f, 200.0f};
    const engine::Vector2 elsewhere{700.0f, 400.0f};
    ClickMouse(tap);
    StepFrames(3);
    const engine::Image after = Capture("touch_after");
    EXPECT_GT(EffectPixelsNear(before, after, tap, 40), 60) << "the effect at the tap";
    EXPECT_EQ(EffectPixelsNear(before, after, elsewhere, 40), 0) << "nothing elsewhere";

    // It fades out within its lifetime and leaves the picture as it was.
    StepSeconds(0.6);
    EXPECT_EQ(EffectPixelsNear(before, Capture("touch_gone"), tap, 40), 0);
}

}  // namespace
