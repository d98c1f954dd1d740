/*
 * Checks the path from marked-up text to drawn pixels. RichText turns markup into styled
 * characters, TextLayout gives them a line and a pen position, and TextMesh makes quads from them
 * that a render device can draw. The layout cases use a font with fixed sizes, so their expected
 * positions can be worked out by hand, while a second fixture loads a TrueType font and inspects
 * rendered pixels. Layout coordinates have y pointing up, so the pixel test flips them before
 * drawing.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RichText.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrueTypeFont.h"

namespace engine {
namespace {

// Drops pen, line and style, so a test can compare the laid-out text as one string.
std::u32string Codepoints(const TextLayoutResult& layout) {
    std::u32string out;
    for (const auto& c : layout.characters)
        out.push_back(c.codepoint);
    return out;
}

TEST(RichTextTest, TagsStyleCharactersAndBadTagsStayAsText) {
    std::vector<StyledCharacter> out;
    RichText::Parse("a<color=#FF000080>b<b>c</b></color><size=20>d</size><color=red>e</color><bogus>", true,
                    Color::White(), 10, false, out);
    // Five letters plus the seven characters of <bogus>, since an unknown tag is kept as text.
    ASSERT_EQ(out.size(), 5u + 7u);
    EXPECT_EQ(out[0].color, Color::White());
    EXPECT_EQ(out[1].codepoint, U'b');
    EXPECT_EQ(out[1].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_FALSE(out[1].bold);
    // The c sits inside both tags, so it turns bold and still has the half-transparent red of the
    // outer one.
    EXPECT_TRUE(out[2].bold);
    EXPECT_EQ(out[2].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(out[3].fontSize, 20);
    // By d the colour tag is closed, so the base colour passed to Parse is back.
    EXPECT_EQ(out[3].color, Color::White());
    EXPECT_EQ(out[4].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(out[5].codepoint, U'<');
}

TEST(RichTextTest, ColorValuesAndUtf8) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Six or eight hex digits are read, the last pair of eight being alpha: 40 in hex gives 64.
    // Five digits, digits outside hex and unknown names give no value instead of some default
    // colour. "Yellow" also shows that a capital letter is accepted in a name.
    const Case cases[] = {
        {"#808080", Color::FromBytes(128, 128, 128)},
        {"#00FF0040", Color::FromBytes(0, 255, 0, 64)},
        {"white", Color::White()},
        {"Yellow", Color::FromBytes(255, 255, 0)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"nocolor", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::ParseColor(c.text), c.expected) << c.text;
    // The three-digit colour form is stripped as a tag too, and each UTF-8 sequence comes out as
    // one code point.
    EXPECT_EQ(RichText::StripTags("<color=#fff>漢字</color> ok"), U"漢字 ok");
    EXPECT_EQ(RichText::StripTags("<b>x</b>"), U"x");
    // Plain mode keeps the markup.
    std::vector<StyledCharacter> plain;
    RichText::Parse("<b>x</b>", false, Color::White(), 10, false, plain);
    // Three characters for the opening tag, one for x and four for the closing tag.
    EXPECT_EQ(plain.size(), 8u);
}

// GoogleTest builds a new fixture object for each test, so a change to settings, such as turning
// on wrap, does not reach the next test.
class FixedLayoutTest : public testing::Test {
protected:
    FixedWidthFont font;  // 20 px: advance 12, line 24, ascent 16
    TextSettings settings{.fontSize = 20};
    TextLayoutResult layout;
};

TEST_F(FixedLayoutTest, PreferredWidthGrowsWithTheString) {
    EXPECT_EQ(TextLayout::PreferredWidth(font, "", settings), 0);
    EXPECT_EQ(TextLayout::PreferredWidth(font, "abc", settings), 36);
    EXPECT_EQ(TextLayout::PreferredWidth(font, "abcdef", settings), 72);
    // Markup takes no width: only the three letters count, 3 * 12 = 36.
    EXPECT_EQ(TextLayout::PreferredWidth(font, "<color=red>abc</color>", settings), 36);
    // The widest line decides, here the second one with 4 * 12 = 48.
    EXPECT_EQ(TextLayout::PreferredWidth(font, "ab\nabcd", settings), 48);
}

TEST_F(FixedLayoutTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        float firstPenX;
        // Measured upwards from the bottom of the box. Upper lines give 100 - 16 = 84; the middle
        // line has its top at 50 + 12 = 62 and its baseline at 62 - 16 = 46; the lower line gives
        // 24 - 16 = 8.
        float baseline;
    };
    // Box 100 x 100 from (0, 0); text "ab" is 24 wide and one 24-high line with ascent 16.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 84},   {TextAnchor::UpperCenter, 38, 84},
        {TextAnchor::UpperRight, 76, 84}, {TextAnchor::MiddleCenter, 38, 46},
        {TextAnchor::LowerRight, 76, 8},
    };
    for (const Case& c : cases) {
        settings.alignment = c.anchor;
        TextLayout::Layout(font, "ab", settings, Rect{0, 0, 100, 100}, layout);
        // The loop reuses one result object, so a count of 2 also shows that Layout replaces the
        // earlier characters instead of adding to them.
        ASSERT_EQ(layout.characters.size(), 2u);
        EXPECT_FLOAT_EQ(layout.characters[0].pen.x, c.firstPenX) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.characters[0].pen.y, c.baseline) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.characters[1].pen.x, c.firstPenX + 12);
    }
}

TEST_F(FixedLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    settings.wrap = true;
    // 5 characters fit in 60 pixels.
    TextLayout::Layout(font, "aa bb cc", settings, Rect{0, 0, 60, 200}, layout);
    // "aa bb" fills the 60 pixels exactly. The space after it stays on the first line although it
    // passes the edge, so "cc" starts the second line at x = 0.
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(Codepoints(layout), U"aa bb cc");  // spaces count as characters
    EXPECT_EQ(layout.characters[6].line, 1);
    EXPECT_FLOAT_EQ(layout.characters[6].pen.x, 0);
    // The preferred width ignores wrapping, 8 * 12 = 96, whereas the preferred height counts the
    // wrapped lines, 2 * 24 = 48.
    EXPECT_FLOAT_EQ(layout.preferredWidth, 96);
    EXPECT_FLOAT_EQ(layout.preferredHeight, 48);

    TextLayout::Layout(font, "一二三四五六七", settings, Rect{0, 0, 60, 200}, layout);
    // There are no spaces here, so the break falls between two ideographs once five of them fill
    // the line.
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.characters[5].line, 1);

    // A word longer than the line breaks inside it.
    TextLayout::Layout(font, "abcdefgh", settings, Rect{0, 0, 60, 200}, layout);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.characters[5].line, 1);
}

// The lines a text wraps into, "|" between them.
std::u32string WrappedLines(const TextLayoutResult& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // A bar is added where the line number changes. An empty line holds no character, so it
        // would not add a bar of its own.
        if (i > 0 && layout.characters[i].line != layout.characters[i - 1].line)
            lines += U'|';
        lines += layout.characters[i].codepoint;
    }
    return lines;
}

// Chinese and Japanese lines break where a reader breaks them: between characters, but not inside a
// katakana word, not between a number and its counter, never before a closing mark or a small kana and
// never after an opening bracket; what cannot break otherwise still breaks at the box's edge.
TEST_F(FixedLayoutTest, CjkLinesBreakWhereAReaderBreaksThem) {
    settings.wrap = true;
    struct Case {
        const char* text;
        int fits;  // characters to a line
        std::u32string lines;
    };
    // In the first case seven characters would cut the katakana word, so the break moves back to
    // after の. With "你好，世界" at two to a line, 好 moves down because the comma may not start a line.
    // アプリストア at four has no allowed break and is cut at the edge, as is ちょっと at two, which leaves
    // っ at a line start.
    const Case cases[] = {
        {"スマホのアプリストア", 7, U"スマホの|アプリストア"},
        {"ジュノ・サンドウェル", 6, U"ジュノ・|サンドウェル"},
        {"注文を2件納品", 4, U"注文を|2件納品"},
        {"一二三四五。六", 5, U"一二三四|五。六"},
        {"一二三四「五六」", 5, U"一二三四|「五六」"},
        {"你好，世界", 2, U"你|好，|世界"},
        {"一ちょっと", 2, U"一|ちょ|っと"},
        {"一二三四五六七", 5, U"一二三四五|六七"},
        {"アプリストア", 4, U"アプリス|トア"},
        {"Tide Lantern エキスパート", 14, U"Tide Lantern |エキスパート"},
    };
    for (const Case& c : cases) {
        // The box is made exactly `fits` advances of 12 pixels wide, and high enough for the lines
        // of these cases.
        TextLayout::Layout(font, c.text, settings, Rect{0, 0, 12.0f * static_cast<float>(c.fits), 400},
                           layout);
        EXPECT_EQ(WrappedLines(layout), c.lines) << c.text;
    }
}

TEST_F(FixedLayoutTest, LineBreaksAndSizesStackLines) {
    TextLayout::Layout(font, "a\n<size=40>b</size>\nc", settings, Rect{0, 0, 200, 200}, layout);
    // Line breaks and tags leave no entry in the character list.
    ASSERT_EQ(layout.characters.size(), 3u);
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_FLOAT_EQ(layout.characters[0].pen.y, 200 - 16);
    // The second line is 48 high with ascent 32.
    EXPECT_FLOAT_EQ(layout.characters[1].pen.y, 200 - 24 - 32);
    EXPECT_FLOAT_EQ(layout.characters[2].pen.y, 200 - 24 - 48 - 16);
    EXPECT_FLOAT_EQ(layout.preferredHeight, 96);
}

TEST_F(FixedLayoutTest, PerCharacterTransformsMoveTurnAndFadeQuads) {
    NullRenderDevice device;
    GlyphCache glyphs(device, font);
    TextLayout::Layout(font, "ab c", settings, Rect{0, 0, 200, 100}, layout);
    ASSERT_EQ(layout.characters.size(), 4u);
    DrawList plain;
    TextMesh::Append(plain, glyphs, layout, Matrix4x4::Identity());
    EXPECT_EQ(plain.GetMesh().TriangleCount(), 6);  // the space draws nothing

    // One entry per laid-out character, including the space, so the last glyph has index 3 and not
    // 2.
    std::vector<CharacterTransform> effects(4);
    effects[0].offset = {0, 10, 0};
    effects[1].scale = 0;              // hidden
    effects[3].rotation = {0, 90, 0};  // edge-on
    DrawList animated;
    TextMesh::Append(animated, glyphs, layout, Matrix4x4::Identity(), 1.0f, effects);
    const Mesh& mesh = animated.GetMesh();
    // Two quads remain: the space and the glyph with zero scale give none. Vertices 0 to 3
    // therefore belong to the first glyph and 4 to 7 to the last one.
    ASSERT_EQ(mesh.TriangleCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.y, plain.GetMesh().vertices[i].position.y + 10, 1e-4f);
    }
    // Turned 90 degrees about y, the last glyph collapses onto its cell's centre line.
    float center = layout.characters[3].Cell().Center().x;
    for (int i = 4; i < 8; ++i)
        EXPECT_NEAR(mesh.vertices[i].position.x, center, 1e-3f);

    effects = std::vector<CharacterTransform>(4);
    effects[0].opacity = 0.5f;
    DrawList faded;
    TextMesh::Append(faded, glyphs, layout, Matrix4x4::Identity(), 0.5f, effects);
    // The overall opacity and the character's own multiply: 0.5 * 0.5 * 255 rounds to 64. The
    // second glyph has just the overall 0.5, which rounds to 128.
    EXPECT_EQ(faded.GetMesh().vertices[0].color.a, 64);
    EXPECT_EQ(faded.GetMesh().vertices[4].color.a, 128);
}

class TrueTypeTest : public testing::Test {
protected:
    void SetUp() override {
        font = TrueTypeFont::LoadDefault();
        ASSERT_NE(font, nullptr);
        device = SdlRenderDevice::CreateOffscreen(320, 240);
        ASSERT_NE(device, nullptr);
    }
    // Members are destroyed in reverse order, after the test body has ended, so a GlyphCache local
    // to a test goes before the font and device it was built on.
    std::unique_ptr<Font> font;
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(TrueTypeTest, DefaultFontHasCjkAndLatinGlyphs) {
    // Rules out the fixed-width font, whose sizes would make the measurements below say nothing
    // about a TrueType font.
    EXPECT_NE(font->Name(), "FixedWidth");
    EXPECT_GT(font->Metrics(U'A', 24, false).advance, 5);
    // The ideograph is required just for a font whose name contains this text; with another
    // default font the check is skipped.
    if (font->Name().find("wqy") != std::string::npos) {
        EXPECT_TRUE(font->Metrics(U'漢', 24, false).provided);
    }
    TextSettings settings{.fontSize = 24};
    float shortWidth = TextLayout::PreferredWidth(*font, "Hi", settings);
    float longWidth = TextLayout::PreferredWidth(*font, "Hello there", settings);
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth * 2);
    settings.bold = true;
    EXPECT_GE(TextLayout::PreferredWidth(*font, "Hello there", settings), longWidth);
}

TEST_F(TrueTypeTest, RenderedTextHasInkAndRichColours) {
    GlyphCache glyphs(*device, *font);
    TextSettings settings{.fontSize = 32, .color = Color::White()};
    TextLayoutResult layout;
    TextLayout::Layout(*font, "<color=#FF0000>HHH</color> <color=#0000FF>HHH</color>", settings,
                       Rect{10, 100, 300, 100}, layout);
    ASSERT_EQ(layout.characters.size(), 7u);
    DrawList list;
    // The scale applies first and the shift second, so y becomes 240 - y. The box from y = 100 to
    // 200 lands on device rows 40 to 140.
    Matrix4x4 flip = Matrix4x4::Translate({0, 240, 0}) * Matrix4x4::Scale({1, -1, 1});
    TextMesh::Append(list, glyphs, layout, flip);
    device->Clear(Color::Black());
    list.Submit(*device);
    Image pixels = device->ReadPixels();
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    pixels.SavePng(std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_render/text.png");

    // Character 3 is the space between the two words, and its centre divides the red side from the
    // blue side.
    float split = layout.characters[3].Cell().Center().x;
    int redInk = 0, blueInk = 0, misplaced = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            Color32 p = pixels.At(x, y);
            // Dim pixels at the glyph edges pass neither colour test, so they are not counted at
            // all.
            if (p.r > 128 && p.b < 64)
                (x < split ? redInk : misplaced)++;
            if (p.b > 128 && p.r < 64)
                (x > split ? blueInk : misplaced)++;
        }
    }
    EXPECT_GT(redInk, 100);
    EXPECT_GT(blueInk, 100);
    EXPECT_EQ(misplaced, 0);
    EXPECT_GE(glyphs.GlyphCount(), 2u);
}

TEST(FontFallbackTest, MissingFileLogsAndFails) {
    // The capture has to exist before Load runs in order to see the message it logs.
    LogCapture log;
    EXPECT_EQ(TrueTypeFont::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Font file not found"));
}

}  // namespace
}  // namespace engine
