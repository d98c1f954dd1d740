#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "anim/UIAnimation.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/testing/TestFolder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color32;
using engine::Vector2;

// Four copies of one label drawn off-screen: at rest, and a quarter of a second into a fade-in, a
// spin-in and a fly-out. Characters are the fixed-width font's solid boxes, 0.6 x 32 px wide.
class TextEffectsScreenshotTest : public engine::ui::UiTestScene {
protected:
    static constexpr int FontSize = 32;
    static constexpr float HalfWidth = 5 * 0.6f * FontSize / 2;  // "BRIM!" laid out

    void SetUp() override {
        UiTestScene::SetUp();
        device = engine::SdlRenderDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->Attach();
    }
    void TearDown() override {
        renderer.reset();
        UiTestScene::TearDown();
        device.reset();
    }

    engine::ui::Text& Label(float y) {
        auto& text = Node("Label", {0, y}, {360, 70}).AddComponent<engine::ui::Text>();
        text.SetFontSize(FontSize);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetColor(engine::Color::Yellow());
        text.SetText("BRIM!");
        return text;
    }

    // Pixels of the band around canvas row `y` where the label shows, between canvas x `from` and `to`.
    int Lit(const engine::Image& pixels, float y, float from, float to) const {
        int lit = 0;
        for (float x = from; x < to; x += 1.0f)
            for (float dy = -28; dy <= 28; dy += 1.0f) {
                Vector2 screen = Screen({x, y + dy});
                Color32 c =
                    pixels.At(static_cast<int>(screen.x), ScreenHeight - 1 - static_cast<int>(screen.y));
                if (c.r > 20 && c.g > 20)
                    ++lit;
            }
        return lit;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(TextEffectsScreenshotTest, ALabelHalfWayThroughThreeEffects) {
    const float rest = 120, fading = 55, spinning = -10, flying = -95;
    Label(rest);
    engine::ui::Text& fade = Label(fading);
    engine::ui::Text& spin = Label(spinning);
    engine::ui::Text& fly = Label(flying);
    StepFrame();
    UIAnimation::TextProFadeIn(fade, 0.2f, 0);
    UIAnimation::TextProRotateIn(spin, 0.4f, 0.1f);
    UIAnimation::TextProHitOut(fly, 0.4f, 0.1f, 0.5f);
    StepFrames(14);
    device->Clear(engine::Color::Clear());  // no camera clears the surface between frames
    StepFrame();                            // 0.25 s

    const engine::Image pixels = device->ReadPixels();
    const auto folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "anim");
    const std::string path = (folder / "text_effects.png").string();
    ASSERT_TRUE(pixels.SavePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    const int whole = Lit(pixels, rest, -HalfWidth - 40, HalfWidth + 40);
    ASSERT_GT(whole, 1500) << "the label at rest is not drawn";
    EXPECT_EQ(Lit(pixels, rest, -HalfWidth - 40, -HalfWidth - 2), 0);

    // Fading in from the first character: the first one nearly there, the last ones not yet begun.
    const float cell = 0.6f * FontSize;
    EXPECT_GT(Lit(pixels, fading, -HalfWidth + 2, -HalfWidth + cell - 2), whole / 8);
    EXPECT_EQ(Lit(pixels, fading, HalfWidth - 2 * cell + 2, HalfWidth), 0);

    // Spinning in: three characters on their way, small and turned; the last two still at scale 0.
    const int spun = Lit(pixels, spinning, -HalfWidth - 40, HalfWidth + 40);
    EXPECT_GT(spun, 0);
    EXPECT_LT(spun, whole / 2);
    EXPECT_EQ(Lit(pixels, spinning, HalfWidth - 2 * cell + 2, HalfWidth), 0);

    // Flying out: the later characters have grown and left the label's place on the right.
    EXPECT_GT(Lit(pixels, flying, HalfWidth + 1, HalfWidth + 40), 0);
}

}  // namespace
