/*
 * Checks how a label measures, lays out and draws its text, with a fixed-width font so that widths
 * and line counts can be worked out by hand. The layout tests read the label's own figures, while
 * the last test renders the canvas to an offscreen device and counts pixels of one exact colour.
 * Labels sit on the canvas built by the scene's set-up, where one unit is one pixel, so glyph
 * positions translate directly into pixel boxes.
 */
#include <gtest/gtest.h>

#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// The default font is fixed-width: each character advances 0.6 x the size, lines are 1.2 x the size.
class TextTest : public UiTestScene {
protected:
    Text& Label(const std::string& text, Vector2 size, int fontSize = 20) {
        Text& label = Node("Label", {0, 0}, size).AddComponent<Text>();
        label.SetFontSize(fontSize);
        label.SetText(text);
        return label;
    }
    // Whether any pixel in the screen box (y up) has this colour.
    static int CountColour(const engine::Image& pixels, Rect box, Color32 colour) {
        int count = 0;
        // Upper bounds are exclusive, so the boxes 140..164 and 164..188 share no column. Image
        // rows count from the top, so y = 0 reads row 319.
        for (int y = static_cast<int>(box.YMin()); y < static_cast<int>(box.YMax()); ++y)
            for (int x = static_cast<int>(box.XMin()); x < static_cast<int>(box.XMax()); ++x)
                if (pixels.At(x, ScreenHeight - 1 - y) == colour)
                    ++count;
        return count;
    }
};

TEST_F(TextTest, PreferredSizesIgnoreMarkupAndFollowWrapping) {
    struct Case {
        const char* text;
        float width;
    };
    // Tags add no width, and with a line break the widest line decides: 4 x 12 = 48.
    const Case cases[] = {
        {"abcde", 5 * 12.0f},
        {"<color=#808080>abc</color>de", 5 * 12.0f},
        {"ab\nabcd", 4 * 12.0f},
        {"", 0.0f},
    };
    for (const Case& c : cases) {
        Text& label = Label(c.text, {500, 100});
        EXPECT_FLOAT_EQ(label.PreferredWidth(), c.width) << c.text;
    }
    // Two words and their space need 9 x 12 = 108, more than 100, so each word gets its own line.
    Text& wrapped = Label("aaaa bbbb cccc", {100, 100});
    EXPECT_EQ(wrapped.Layout().lineCount, 3);
    EXPECT_FLOAT_EQ(wrapped.PreferredHeight(), 3 * 24.0f);
    wrapped.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(wrapped.Layout().lineCount, 1);
}

TEST_F(TextTest, TruncationDropsLinesBelowTheBox) {
    Text& label = Label("one\ntwo\nthree", {200, 50});
    EXPECT_EQ(label.CharacterCount(), 6);  // two lines of 24 fit in 50
    label.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    // 3 + 3 + 5: line breaks are not counted.
    EXPECT_EQ(label.CharacterCount(), 11);
}

TEST_F(TextTest, RichColoursAndCharacterEffectsReachThePixels) {
    auto device = SdlRenderDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    UiRenderer renderer(*device);
    Text& label = Label("a<color=#FF0000>b</color>", {200, 40}, 40);
    label.SetColor(Color::White());
    label.SetAlignment(TextAnchor::MiddleLeft);
    // Label box: screen x 140..340, y 140..180; each glyph 24 wide.
    auto draw = [&] {
        device->Clear(Color::Black());
        renderer.Render();
        return device->ReadPixels();
    };
    engine::Image pixels = draw();
    Color32 white{255, 255, 255, 255};
    Color32 red{255, 0, 0, 255};
    EXPECT_GT(CountColour(pixels, {140, 140, 24, 40}, white), 100);
    EXPECT_EQ(CountColour(pixels, {140, 140, 24, 40}, red), 0);
    EXPECT_GT(CountColour(pixels, {164, 140, 24, 40}, red), 100);

    // Lift the second character 60 units and fade the first out.
    CharacterTransform lifted;
    lifted.offset = {0, 60, 0};
    // The index skips markup: 1 is the "b" inside the colour tag.
    label.SetCharacterTransform(1, lifted);
    CharacterTransform hidden;
    hidden.opacity = 0.0f;
    label.SetCharacterTransform(0, hidden);
    pixels = draw();
    EXPECT_EQ(CountColour(pixels, {140, 140, 24, 40}, white), 0);
    EXPECT_EQ(CountColour(pixels, {164, 140, 24, 40}, red), 0);
    EXPECT_GT(CountColour(pixels, {164, 200, 24, 40}, red), 100);
    EXPECT_EQ(label.GetCharacterTransform(1).offset.y, 60.0f);
}

}  // namespace
}  // namespace engine::ui
