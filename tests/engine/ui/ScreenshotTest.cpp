/*
 * Draws one scene holding many kinds of widget and a tilted world canvas, saves it as a PNG and
 * probes chosen pixels. The whole scene is built first, then a single stepped frame lays it out
 * and draws it, and the later checks work on one copy of the pixels. Each probe point follows from
 * a widget's centre and size, so moving a widget means working out its probes again. Nothing
 * clears the target to black, so undrawn places are expected to read as transparent zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/CameraMath.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

class ScreenshotTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        device = SdlRenderDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<UiRenderer>(*device);
        // Once attached, the renderer draws as part of the stepped frame, so the test never calls
        // Render itself.
        renderer->Attach();
    }

    // A 16 x 16 checker texture with a 4-pixel border, usable for slices and tiles.
    std::shared_ptr<const Sprite> Checker() {
        // The result is an 8 x 8 blue centre, pixels 4..11, inside a light frame 4 pixels wide.
        // The frame matches the sprite border, so slicing separates the two colours cleanly.
        engine::Image pixels(16, 16, Color32{40, 40, 200, 255});
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (x < 4 || y < 4 || x >= 12 || y >= 12)
                    pixels.Set(x, y, Color32{250, 250, 250, 255});
        // Nearest filtering doesn't blend neighbouring texels, which lets a probe expect exactly
        // 250.
        auto texture = device->CreateTexture(pixels, TextureFilter::Nearest);
        return std::make_shared<Sprite>(texture, Rect{0, 0, 16, 16}, Vector2{0.5f, 0.5f}, 100.0f,
                                        SpriteBorder{4, 4, 4, 4});
    }

    Text& Label(const std::string& text, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        Text& label = Node("Label " + text, centre, size, parent).AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(16);
        label.SetColor(Color::Yellow());
        return label;
    }

    // Takes a point already converted by Screen, with y up, and flips it to the image's top-down
    // rows.
    Color32 At(const engine::Image& pixels, Vector2 screen) const {
        return pixels.At(static_cast<int>(screen.x), ScreenHeight - 1 - static_cast<int>(screen.y));
    }

    // Must outlive the renderer, which refers to it; members are destroyed in reverse order of
    // declaration.
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<UiRenderer> renderer;
};

TEST_F(ScreenshotTest, EveryWidgetKindDrawsWhereItIsPlaced) {
    auto sprite = Checker();
    // Top row: images of each type.
    Image& simple = Box("Simple", {-200, 120}, {50, 50}, Color::White());
    simple.SetSprite(sprite);
    Image& sliced = Box("Sliced", {-130, 120}, {70, 50}, Color::White());
    sliced.SetSprite(sprite);
    sliced.SetType(Image::Type::Sliced);
    Image& tiled = Box("Tiled", {-50, 120}, {70, 50}, Color::White());
    tiled.SetSprite(sprite);
    tiled.SetType(Image::Type::Tiled);
    // Covers x 5..55 and y 95..145. The probes at (42, 108) and (18, 132) lie in opposite
    // quarters, the first in the gap left by the 0.75 fill.
    Image& radial = Box("Radial", {30, 120}, {50, 50}, Color::Green());
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(FillMethod::Radial360);
    radial.SetFillAmount(0.75f);
    RawImage& raw = Node("Raw", {100, 120}, {50, 50}).AddComponent<RawImage>();
    raw.SetTexture(std::const_pointer_cast<Texture>(sprite->SharedTexture()));

    // Middle row: a red button with a label, a toggle, a slider.
    Image& buttonImage = Box("Button", {-170, 40}, {120, 40}, Color::Red());
    buttonImage.GetGameObject().AddComponent<Button>();
    Text& buttonLabel = Label("OK", {0, 0}, {120, 40}, &buttonImage.GetGameObject());
    buttonLabel.SetAlignment(TextAnchor::MiddleCenter);
    Image& toggleBox = Box("Toggle", {-60, 40}, {30, 30}, Color::White());
    Toggle& toggle = toggleBox.GetGameObject().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&Box("Check", {0, 0}, {16, 16}, Color::Black(), &toggleBox.GetGameObject()));
    toggle.SetIsOn(true);
    Image& track = Box("Slider", {60, 40}, {160, 12}, Color::Gray());
    Slider& slider = track.GetGameObject().AddComponent<Slider>();
    // Starts with no size of its own: the slider has to stretch it, so blue at the probe proves
    // the slider drove the rect.
    Image& fill = Box("Fill", {0, 0}, {0, 0}, Color::Blue(), &track.GetGameObject());
    slider.SetFillRect(&fill.GetRectTransform());
    slider.SetValue(0.5f);

    // Bottom row: an input field, a dropdown, a clipped scroll view with a vertical layout.
    Image& field = Box("Field", {-170, -40}, {120, 30}, Color::White());
    InputField& input = field.GetGameObject().AddComponent<InputField>();
    // Starts empty because the input field supplies the text; the dropdown's caption below works
    // the same way.
    Text& fieldText = Label("", {0, 0}, {110, 30}, &field.GetGameObject());
    fieldText.SetColor(Color::Black());
    input.SetTextComponent(&fieldText);
    input.SetText("typed");
    Image& dropdownBox = Box("Dropdown", {-30, -40}, {120, 30}, Color::White());
    Dropdown& dropdown = dropdownBox.GetGameObject().AddComponent<Dropdown>();
    Text& caption = Label("", {0, 0}, {110, 30}, &dropdownBox.GetGameObject());
    caption.SetColor(Color::Black());
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"one", "two"});
    Image& viewport = Box("Viewport", {120, -60}, {120, 80}, Color::Gray());
    viewport.GetGameObject().AddComponent<Mask>();
    ScrollRect& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    // Taller than the 80-unit viewport, so some of its rows must be cut off by the mask.
    GameObject& content = Node("Content", {0, 0}, {120, 200}, &viewport.GetGameObject());
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetControlChildWidth(true);
    column.SetChildForceExpandWidth(true);
    // The zero width is filled in by the layout, which controls and expands widths. Heights aren't
    // controlled, so each row keeps its 30.
    for (int i = 0; i < 6; ++i)
        Box("Row", {}, {0, 30}, i % 2 ? Color::Blue() : Color::Green(), &content);
    scroll.SetContent(content.GetRectTransform());
    GameObject& faded = Node("Faded", {200, 40}, {40, 40});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box("Half", {0, 0}, {40, 40}, Color::White(), &faded);

    // A world canvas: a quad turned away from a perspective camera.
    GameObject& world = GameObject::CreateUI("World");
    Canvas& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    worldCanvas.SetSortOrder(-1);
    CameraView camera;
    camera.position = {0, 0, -10};
    camera.viewport = {0, 0, ScreenWidth, ScreenHeight};
    worldCanvas.SetCamera([camera] { return camera; });
    world.GetRectTransform()->SetSizeDelta({400, 400});
    world.GetTransform().SetPosition({-3, -3.5f, 0});
    world.GetTransform().SetEulerAngles({0, 50, 0});
    // Makes the 400-unit quad 2 world units wide.
    world.GetTransform().SetLocalScale({0.005f, 0.005f, 0.005f});
    Box("Quad", {0, 0}, {400, 400}, Color{1, 0.5f, 0, 1}, &world);

    // Everything has to be in place by now, since later changes wouldn't appear in the pixels read
    // next.
    StepFrame();
    engine::Image pixels = device->ReadPixels();
    // Saved before the colour checks, so a run that fails them still leaves a picture to look at.
    std::filesystem::create_directories(std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_ui");
    std::string path = std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_ui/widgets.png";
    ASSERT_TRUE(pixels.SavePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    std::set<uint32_t> colours;
    for (int y = 0; y < pixels.Height(); y += 4)
        for (int x = 0; x < pixels.Width(); x += 4) {
            Color32 c = pixels.At(x, y);
            // Packs red, green and blue into one key and leaves alpha out, so shades that differ
            // only in alpha count once.
            colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
        }
    // A coarse guard against a blank or nearly blank frame, sampled at every fourth pixel.
    EXPECT_GT(colours.size(), 8u);

    // The button's red beside its label; the label's yellow in the middle.
    EXPECT_EQ(At(pixels, Screen({-225, 40})), (Color32{255, 0, 0, 255}));
    int yellow = 0;
    for (int x = -185; x <= -155; ++x)
        for (int y = 32; y <= 48; ++y) {
            Color32 c = At(pixels, Screen({static_cast<float>(x), static_cast<float>(y)}));
            // Loose limits accept softened glyph edges as well as pure yellow. Counting hits in a
            // 31 x 17 area around the button's centre avoids depending on the exact glyph shapes.
            if (c.r > 200 && c.g > 200 && c.b < 60)
                ++yellow;
        }
    EXPECT_GT(yellow, 20);
    // Check mark on, slider filled to the middle, slice border, half-faded white, radial gap.
    EXPECT_EQ(At(pixels, Screen({-60, 40})), (Color32{0, 0, 0, 255}));
    // The track spans x -20..140, so a value of 0.5 fills it up to 60. The probe at 0 is in the
    // fill and the one at 120 shows the bare track.
    EXPECT_EQ(At(pixels, Screen({0, 40})), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(pixels, Screen({120, 40})), (Color32{128, 128, 128, 255}));
    // The sliced image starts at x -130 - 35 = -165, so this is one unit in, on its border.
    EXPECT_EQ(At(pixels, Screen({-164, 120})), (Color32{250, 250, 250, 255}));
    // White at alpha 0.5 over an empty target gives about 128, with room for rounding.
    EXPECT_NEAR(At(pixels, Screen({200, 40})).r, 128, 2);
    EXPECT_EQ(At(pixels, Screen({42, 108})), (Color32{0, 0, 0, 0}));  // the unfilled quarter, nothing drawn
    EXPECT_EQ(At(pixels, Screen({18, 132})), (Color32{0, 255, 0, 255}));
    // The mask cuts the scroll content at the viewport's bottom edge.
    EXPECT_EQ(At(pixels, Screen({120, -98})), (Color32{0, 255, 0, 255}));
    // The viewport's bottom edge is at -60 - 40 = -100. The same green row lies across it, visible
    // at -98 and cut off at -105.
    EXPECT_EQ(At(pixels, Screen({120, -105})), (Color32{0, 0, 0, 0}));

    // The quad turned 50 degrees about y: its right edge comes nearer the camera and spans more rows.
    Color32 orange{255, 128, 0, 255};
    // Counts exact matches only, so edge pixels blended with the background are left out. The
    // quad's 0.5 green is stored as 128.
    auto runHeight = [&](int x) {
        int rows = 0;
        for (int y = 0; y < pixels.Height(); ++y)
            if (pixels.At(x, y) == orange)
                ++rows;
        return rows;
    };
    int left = -1, right = -1;
    for (int x = 0; x < pixels.Width(); ++x) {
        if (runHeight(x) > 0) {
            if (left < 0)
                left = x;
            // Overwritten at each orange column, so it ends as the last one.
            right = x;
        }
    }
    // Stops here if no orange was found, because -1 would make the column lookups below
    // meaningless.
    ASSERT_GE(left, 0) << "the world quad is not drawn";
    EXPECT_GT(right - left, 10);
    // Half the quad's width is 1 unit, so a 50 degree turn moves its edges about 0.77 nearer and
    // farther: distances of roughly 9.2 and 10.8 from the camera. A projection without perspective
    // would give equal heights; the margin of 4 rows rules out mere rounding.
    EXPECT_GT(runHeight(right - 2), runHeight(left + 2) + 4);
}

}  // namespace
}  // namespace engine::ui
