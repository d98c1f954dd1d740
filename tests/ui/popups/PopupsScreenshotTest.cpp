/*
 * Opens popups on a headless screen, draws them into an off-screen device and compares chosen
 * pixels with the layout's colours. A test opens a popup through the fixture, steps time so it can
 * settle, then reads the device back with Capture, which also saves the picture as a PNG for a
 * person to look at. Sample points are written in reference-canvas units and turned into pixels by
 * At, while Near allows small colour differences. The device has to outlive the UI renderer built
 * on it, which decides the order of set-up and tear-down.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "data/tables/manager/TableManager.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/ui/UiRenderer.h"
#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupLayout.h"
#include "ui/popups/PopupUI_Loading.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_NameEnter.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/popups/PopupUI_Tutorial.h"
#include "widgets/popups/PopupUI_TutorialGame.h"

namespace {

using popups_test::PopupsFixture;

// The popups drawn into an off-screen surface at half the reference size.
class PopupsScreenshotTest : public PopupsFixture {
protected:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    // The back end's screen gets the same size as the surface, so layout and drawing agree on
    // where a pixel lies. The device comes before the renderer because the renderer is built on
    // it.
    void SetUp() override {
        PopupsFixture::SetUp();
        engine::FontLibrary::Reset();
        Backend().SetScreen({Width, Height});
        device = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<engine::ui::UiRenderer>(*device);
        renderer->Attach();
        ASSERT_TRUE(TableManager::TutorialTable.Init());
    }
    // The renderer goes first because it was built on the device. The device goes last, so it
    // still exists while the base fixture tears down.
    void TearDown() override {
        renderer.reset();
        PopupsFixture::TearDown();
        device.reset();
    }

    // A pixel at reference-canvas coordinates (origin at the centre, y up).
    engine::Color32 At(const engine::Image& pixels, float x, float y) const {
        // The scale is 960 / 1920 = 0.5. The point (475, 245) gives x = 480 + 237.5 and y = 270 -
        // 122.5, cut to pixel (717, 147); y is subtracted because image rows grow downwards.
        const float scale = static_cast<float>(Width) / 1920.0f;
        return pixels.At(static_cast<int>(Width / 2.0f + x * scale),
                         static_cast<int>(Height / 2.0f - y * scale));
    }
    // Compares red, green and blue but not alpha. The float channels are rounded to bytes first,
    // so 0.04 becomes 10, and each channel may differ by up to the tolerance on its own.
    static bool Near(engine::Color32 a, engine::Color c, int tolerance = 12) {
        auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(a.r - byte(c.r)) <= tolerance && std::abs(a.g - byte(c.g)) <= tolerance &&
               std::abs(a.b - byte(c.b)) <= tolerance;
    }
    // A picture that cannot be saved fails the test without ending it, so the pixels are still
    // returned and checked.
    engine::Image Capture(const std::string& name) {
        engine::Image pixels = device->ReadPixels();
        const std::string folder = std::string(BRIM_TEST_OUTPUT_DIR) + "/ui_popups";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(pixels.SavePng(folder + "/" + name + ".png"));
        return pixels;
    }

    // Declared before the renderer, so plain member destruction, which runs in reverse order,
    // would also release the renderer first.
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> renderer;
};

TEST_F(PopupsScreenshotTest, EachPopupDrawsItsPanelAndButtonsOverTheDimmedScreen) {
    struct Case {
        std::string name;
        std::function<void()> open;
        engine::Vector2 panelPoint;   // a bare spot of the panel
        engine::Vector2 buttonPoint;  // a spot of a button's face
        engine::Color buttonColor;
    };
    // The lambdas run later, inside the loop, so each popup opens after the one before it was
    // hidden.
    const std::vector<Case> cases = {
        {"message",
         [this] { Popup<PopupUI_Message>()->Show("", "The storage is full.", nullptr); },
         {-500.0f, -250.0f},
         {475.0f, 245.0f},
         PopupLayout::CancelColor},
        {"options",
         [this] { Popup<PopupUI_OptionsWindow>()->ShowBuyChart_Ads(3, 2, 120, nullptr); },
         {-450.0f, -120.0f},
         {250.0f, -210.0f},
         PopupLayout::AccentColor},
        {"name",
         [this] { Popup<PopupUI_NameEnter>()->Show(nullptr); },
         {-450.0f, -250.0f},
         {200.0f, -240.0f},
         PopupLayout::ConfirmColor},
        {"tutorial",
         [this] { Popup<PopupUI_Tutorial>()->Show(1, nullptr); },
         {-700.0f, -300.0f},
         {350.0f, -440.0f},
         PopupLayout::ConfirmColor},
    };
    for (const Case& c : cases) {
        // Hides the previous case's popup and gives it time to go, so it cannot cover the points
        // sampled next.
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.3);
        c.open();
        StepSeconds(0.3);
        engine::Image pixels = Capture(c.name);
        EXPECT_TRUE(Near(At(pixels, c.panelPoint.x, c.panelPoint.y), PopupLayout::Panel)) << c.name;
        // Kept in a variable so a failure can print the colour found. The casts to int make the
        // channels print as numbers even if they are stored as bytes.
        const engine::Color32 face = At(pixels, c.buttonPoint.x, c.buttonPoint.y);
        EXPECT_TRUE(Near(face, c.buttonColor))
            << c.name << " " << int(face.r) << "," << int(face.g) << "," << int(face.b);
        // Outside the panel the screen is dimmed (nothing else is drawn behind it here).
        EXPECT_LT(At(pixels, -940.0f, 520.0f).r, 60) << c.name;
    }
}

TEST_F(PopupsScreenshotTest, TheOptionsWindowShowsTheCurrencyIconOfTheCoinType) {
    // The shipped catalogue with the generated art, so the window finds the item atlas's icons; its
    // pictures become textures of the scene renderer's device, and the UI draws after the world.
    engine::AssetCatalogue::ResetMain();
    ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
    // SetUp attached the renderer in the plain way, so it is detached before being attached again
    // behind the world drawing, with the scene renderer installed in between.
    renderer->Detach();
    engine::SceneRenderer::Install(*device);
    renderer->AttachAfterWorld();
    struct Case {
        int coinType;
        const char* name;
        // Judges the average colour at an icon's middle by how the channels relate, not by exact
        // values, so small changes in the art do not break the test.
        std::function<bool(int r, int g, int b)> looks;
    };
    // Money must look gold: an average of (230, 180, 60) passes, as 230 > 140 and 18000 > 16560.
    // The music coin needs blue well above green with red above green too, and the gem needs blue
    // to lead both others.
    const Case cases[] = {
        {PopupUI_OptionsWindow::CoinMoney, "money",
         [](int r, int g, int b) { return r > b + 80 && g * 100 > r * 72; }},
        {PopupUI_OptionsWindow::CoinMusicCoin, "music_coin",
         [](int r, int g, int b) { return b > g + 40 && r > g; }},
        {PopupUI_OptionsWindow::CoinGem, "gem", [](int r, int g, int b) { return b > r + 60 && b > g; }},
    };
    // The three icons' centres (the price line's two, the gem line's one) and their half sizes.
    const struct {
        // Centres and half sizes are in reference units, so a half size of 32 covers 32 pixels
        // across in the half-size picture.
        engine::Vector2 centre;
        float half;
    } icons[] = {{{-250.0f, 10.0f}, 32.0f}, {{60.0f, 10.0f}, 32.0f}, {{-70.0f, -80.0f}, 28.0f}};
    for (const Case& c : cases) {
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.3);
        Popup<PopupUI_OptionsWindow>()->ShowBuySong(c.coinType, 50, nullptr);
        StepSeconds(0.3);
        engine::Image pixels = Capture(std::string("options_") + c.name);
        for (const auto& icon : icons) {
            // A round or cut shape on a clear ground: the panel shows in the icon's corners.
            const float corner = icon.half * 0.85f;
            // For a half size of 32 the corner offset is 27.2, which puts the first icon's upper
            // left sample at (-277.2, 37.2). An opaque square picture, or a plain filled box in
            // place of the icon, would fail here.
            EXPECT_TRUE(Near(At(pixels, icon.centre.x - corner, icon.centre.y + corner), PopupLayout::Panel))
                << c.name;
            EXPECT_TRUE(Near(At(pixels, icon.centre.x + corner, icon.centre.y - corner), PopupLayout::Panel))
                << c.name;
            int r = 0, g = 0, b = 0, count = 0;
            // Nine steps each way give 81 samples, so the count is never zero. Two reference units
            // are one pixel, which makes this a block of 9 by 9 pixels whose average is not
            // decided by a single highlight or outline pixel.
            for (float dy = -8.0f; dy <= 8.0f; dy += 2.0f) {
                for (float dx = -8.0f; dx <= 8.0f; dx += 2.0f) {
                    const engine::Color32 pixel = At(pixels, icon.centre.x + dx, icon.centre.y + dy);
                    r += pixel.r;
                    g += pixel.g;
                    b += pixel.b;
                    ++count;
                }
            }
            r /= count;
            g /= count;
            b /= count;
            EXPECT_TRUE(c.looks(r, g, b)) << c.name << " " << r << "," << g << "," << b;
        }
    }
    // The scene renderer was installed on this fixture's device, so it has to go before TearDown
    // releases that device. The checks above are all EXPECT, so a failed one still reaches this
    // clean-up.
    engine::SceneRenderer::Uninstall();
    engine::AssetCatalogue::ResetMain();
}

// The popup is sampled twice at the same panel spot: after 1.0 s it must still be dark, and after
// 1.0 + 1.4 = 2.4 s it must show the panel colour.
TEST_F(PopupsScreenshotTest, TheGameTutorialOpensWithItsTitleThenThePages) {
    Popup<PopupUI_TutorialGame>()->Show(2, nullptr);
    StepSeconds(1.0);
    engine::Image title = Capture("tutorial_game_title");
    EXPECT_LT(At(title, -700.0f, -300.0f).r, 60) << "no pages yet";
    StepSeconds(1.4);
    engine::Image pages = Capture("tutorial_game");
    EXPECT_TRUE(Near(At(pages, -700.0f, -300.0f), PopupLayout::Panel));
}

// The expected colour is (10, 13, 23) in bytes. With a tolerance of 12 plain black does not pass,
// since its blue is 23 away, so an empty surface cannot be taken for the page.
TEST_F(PopupsScreenshotTest, TheLoadingPageCoversTheScreen) {
    Popup<PopupUI_Loading>()->Show();
    StepSeconds(0.5);
    engine::Image pixels = Capture("loading");
    EXPECT_TRUE(Near(At(pixels, 0.0f, 300.0f), {0.04f, 0.05f, 0.09f, 1.0f}));
}

}  // namespace
