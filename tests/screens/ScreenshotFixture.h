/*
 * Runs the fully set-up screens on an off-screen surface, so that a test can capture a frame and
 * compare single pixels with the colours it expects. The surface opens after the base set-up and
 * closes before the base tear-down. Capture gives the image that At samples, and Near judges the
 * sampled colour.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/testing/OffscreenScreen.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {

// The screens drawn into an off-screen surface at half the reference size, with the generated art.
class ScreenshotFixture : public ScreensFixture {
protected:
    static constexpr int Width = engine::testing::OffscreenScreen::Width;
    static constexpr int Height = engine::testing::OffscreenScreen::Height;

    void SetUp() override {
        ScreensFixture::SetUp();
        Backend().SetScreen({Width, Height});
        ASSERT_TRUE(screen.Open());
        StepFrame();
    }
    void TearDown() override {
        screen.Close();
        ScreensFixture::TearDown();
    }

    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        return engine::testing::OffscreenScreen::At(pixels, x, y);
    }
    // Each float channel is scaled to a byte and rounded, so 0.5 becomes 128 and bytes 114 to 142
    // pass by default. Alpha is not compared.
    static bool Near(engine::Color32 a, engine::Color c, int tolerance = 14) {
        auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(a.r - byte(c.r)) <= tolerance && std::abs(a.g - byte(c.g)) <= tolerance &&
               std::abs(a.b - byte(c.b)) <= tolerance;
    }
    static std::string Rgb(engine::Color32 c) { return engine::testing::OffscreenScreen::Rgb(c); }
    engine::Image Capture(const std::string& name) {
        return screen.Capture(BRIM_TEST_OUTPUT_DIR, "screens", name);
    }

    engine::testing::OffscreenScreen screen;
};

}  // namespace screens_test
