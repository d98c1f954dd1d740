#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/UiRenderer.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {

// The screens drawn into an off-screen surface at half the reference size, with the generated art.
class ScreenshotFixture : public ScreensFixture {
protected:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    void SetUp() override {
        ScreensFixture::SetUp();
        Backend().SetScreen({Width, Height});
        device = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
        ASSERT_NE(device, nullptr);
        // Pictures loaded from now on become textures of this device; the UI draws after the world.
        engine::SceneRenderer::Install(*device);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->AttachAfterWorld();
        StepFrame();
    }
    void TearDown() override {
        renderer.reset();
        engine::SceneRenderer::Uninstall();
        ScreensFixture::TearDown();
        device.reset();
    }

    // A pixel at reference-canvas coordinates (origin at the centre, y up).
    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        const float scale = static_cast<float>(Width) / 1920.0f;
        return pixels.At(static_cast<int>(Width / 2.0f + x * scale),
                         static_cast<int>(Height / 2.0f - y * scale));
    }
    static bool Near(engine::Color32 a, engine::Color c, int tolerance = 14) {
        auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(a.r - byte(c.r)) <= tolerance && std::abs(a.g - byte(c.g)) <= tolerance &&
               std::abs(a.b - byte(c.b)) <= tolerance;
    }
    static std::string Rgb(engine::Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    engine::Image Capture(const std::string& name) {
        engine::Image pixels = device->ReadPixels();
        const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/screens";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(pixels.SavePng(folder + "/" + name + ".png"));
        return pixels;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

}  // namespace screens_test
