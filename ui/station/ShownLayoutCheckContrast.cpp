/*
 * Measures how strongly a label's letters stand out from what the drawn frame shows around them,
 * as a contrast ratio from 1 to 21. It maps the letters' box into frame pixels, takes each pixel
 * back to the glyphs to find the letters, and treats the rest of the box as ground. The ground's
 * median pixel then stands for the background, each letter colour is blended over it, and the
 * worst ratio is returned. Where there is nothing to measure the result is empty, and the layout
 * check then reports no contrast fault.
 */
#include "ui/station/ShownLayoutCheckContrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Text.h"

namespace {

// About this many pixels of the ground are read (every so many on each axis over a large box).
constexpr float kGroundSamples = 4000.0f;

// One ground pixel. The colour travels with its luminance so that sorting by luminance still
// yields a real colour to blend over.
struct Sample {
    float luminance;
    engine::Color32 colour;
};

// A letter colour as drawn: its colour and opacity.
struct Ink {
    engine::Color colour;
    // Already includes the colour's own alpha, the letter's effect and the label's fade, so
    // blending leaves `colour.a` alone.
    float opacity;
};

// Marks every pixel within `radius` of a marked one (the letters' soft edges and their filtering).
void Widen(std::vector<unsigned char>& mask, int width, int height, int radius) {
    // Spreads along rows first, then columns, so one marked pixel with radius 1 becomes a 3x3
    // square. The row pass needs its own buffer: marks written into `mask` itself would be met
    // again further right and spread on to the row's end.
    std::vector<unsigned char> across(mask.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (mask[static_cast<size_t>(y * width + x)] == 0)
                continue;
            for (int k = std::max(0, x - radius); k <= std::min(width - 1, x + radius); ++k)
                across[static_cast<size_t>(y * width + k)] = 1;
        }
    }
    std::fill(mask.begin(), mask.end(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (across[static_cast<size_t>(y * width + x)] == 0)
                continue;
            for (int k = std::max(0, y - radius); k <= std::min(height - 1, y + radius); ++k)
                mask[static_cast<size_t>(k * width + x)] = 1;
        }
    }
}

}  // namespace

// Relative luminance of an sRGB colour with channels from 0 to 1: each channel is made linear
// before weighting.
float ShownLayoutCheckContrast::Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// The order of the arguments doesn't matter. Equal luminances give 1; black and white give 1.05 /
// 0.05 = 21.
float ShownLayoutCheckContrast::Ratio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::optional<float> ShownLayoutCheckContrast::Of(const engine::Image& frame, const engine::Rect& screen,
                                                  const engine::Rect& ink, engine::ui::Text& text,
                                                  const engine::Matrix4x4& screenFromLocal, float alpha) {
    // The divisions by the screen's size and the inverse matrix below rely on this.
    if (frame.Empty() || screen.width <= 0.0f || screen.height <= 0.0f || !screenFromLocal.IsInvertible())
        return std::nullopt;
    // Frame pixels per screen unit: a frame 960 wide for a screen 1920 wide gives 0.5.
    const float sx = static_cast<float>(frame.Width()) / screen.width;
    const float sy = static_cast<float>(frame.Height()) / screen.height;
    // Rounded outwards, then held within the frame. Frame rows count down from the top while
    // screen y rises, so the ink's upper edge gives `top`.
    const int left = std::max(0, static_cast<int>(std::floor((ink.XMin() - screen.XMin()) * sx)));
    const int right = std::min(frame.Width(), static_cast<int>(std::ceil((ink.XMax() - screen.XMin()) * sx)));
    const int top = std::max(0, static_cast<int>(std::floor((screen.YMax() - ink.YMax()) * sy)));
    const int bottom =
        std::min(frame.Height(), static_cast<int>(std::ceil((screen.YMax() - ink.YMin()) * sy)));
    const int width = right - left;
    const int height = bottom - top;
    // Also catches a box wholly off the frame, whose negative size must not reach the allocation
    // below.
    if (width < 2 || height < 2)
        return std::nullopt;

    // The letters: each frame pixel taken back to the glyph drawn there.
    const engine::Matrix4x4 localFromScreen = screenFromLocal.Inverse();
    // The screen position of a frame pixel's centre, the reverse of the mapping above.
    auto screenOf = [&](int x, int y) {
        return engine::Vector3{screen.XMin() + (static_cast<float>(x) + 0.5f) / sx,
                               screen.YMax() - (static_cast<float>(y) + 0.5f) / sy, 0.0f};
    };
    std::vector<unsigned char> letters(static_cast<size_t>(width * height), 0);
    std::vector<Ink> inks;
    engine::Font& font = text.UsedFont();
    const std::vector<engine::LaidOutCharacter>& characters = text.Layout().characters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const engine::LaidOutCharacter& c = characters[i];
        const engine::CharacterTransform effect = text.GetCharacterTransform(static_cast<int>(i));
        const float opacity = c.color.a * effect.opacity * alpha;
        // An invisible letter leaves no mark, so its pixels count as ground.
        if (opacity <= 0.0f || effect.scale == 0.0f)
            continue;
        const std::optional<engine::GlyphBitmap> glyph = font.Render(c.codepoint, c.fontSize, c.bold);
        if (!glyph || glyph->image.Empty())
            continue;
        const engine::Rect placed = glyph->PlacedAt(c.pen);
        const float glyphLeft = placed.XMin();
        const float glyphTop = placed.YMax();
        const engine::Rect onScreen = engine::ui::CanvasTraversal::ScreenBounds(placed, screenFromLocal);
        const float minX = (onScreen.XMin() - screen.XMin()) * sx;
        const float maxX = (onScreen.XMax() - screen.XMin()) * sx;
        const float minY = (screen.YMax() - onScreen.YMax()) * sy;
        const float maxY = (screen.YMax() - onScreen.YMin()) * sy;
        // One pixel of margin is harmless, since each pixel is tested against the glyph itself.
        const int x0 = std::max(left, static_cast<int>(std::floor(minX)) - 1);
        const int x1 = std::min(right, static_cast<int>(std::ceil(maxX)) + 1);
        const int y0 = std::max(top, static_cast<int>(std::floor(minY)) - 1);
        const int y1 = std::min(bottom, static_cast<int>(std::ceil(maxY)) + 1);
        bool drawn = false;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Vector3 local = localFromScreen.MultiplyPoint(screenOf(x, y));
                // Floor, not a bare cast: -0.4 must become -1 and be rejected, where truncation
                // would give column 0.
                const int gx = static_cast<int>(std::floor(local.x - glyphLeft));
                const int gy = static_cast<int>(std::floor(glyphTop - local.y));
                if (gx < 0 || gy < 0 || gx >= glyph->image.Width() || gy >= glyph->image.Height() ||
                    glyph->image.At(gx, gy).a == 0)
                    continue;
                letters[static_cast<size_t>((y - top) * width + (x - left))] = 1;
                drawn = true;
            }
        }
        // Each colour and opacity pair is kept once, and only if the letter reached a pixel inside
        // the box.
        if (drawn && std::none_of(inks.begin(), inks.end(), [&](const Ink& seen) {
                return seen.colour == c.color && seen.opacity == opacity;
            }))
            inks.push_back({c.color, opacity});
    }
    if (inks.empty())
        return std::nullopt;
    // A glyph's pixel spreads over about its size on the frame when drawn.
    const engine::Vector3 texel = screenFromLocal.MultiplyVector({1.0f, 0.0f, 0.0f});
    // At least 1: a glyph pixel 1.5 frame pixels wide gives a radius of 2.
    const int radius = std::max(1, static_cast<int>(std::ceil(std::hypot(texel.x, texel.y) * sx)));
    Widen(letters, width, height, radius);

    // The ground: what the box shows where no letter is.
    const int step =
        std::max(1, static_cast<int>(std::sqrt(static_cast<float>(width * height) / kGroundSamples)));
    std::vector<Sample> ground;
    // A box of 400 by 160 has 64000 pixels, so the step is 4 and at most 4000 are read.
    for (int y = top; y < bottom; y += step) {
        for (int x = left; x < right; x += step) {
            if (letters[static_cast<size_t>((y - top) * width + (x - left))] != 0)
                continue;
            const engine::Color32 pixel = frame.At(x, y);
            ground.push_back({Luminance(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f), pixel});
        }
    }
    if (ground.empty())
        return std::nullopt;
    const auto middle = ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2);
    // The median ignores a few stray bright or dark pixels, and unlike a mean it is a colour the
    // frame really shows. Only the middle element needs its sorted place.
    std::nth_element(ground.begin(), middle, ground.end(),
                     [](const Sample& a, const Sample& b) { return a.luminance < b.luminance; });
    const engine::Color under = middle->colour.ToColor();
    // The highest ratio possible, so the first ink can only keep or lower it.
    float lowest = 21.0f;
    for (const Ink& letter : inks) {
        const float a = std::min(letter.opacity, 1.0f);
        // Half-opaque white over black becomes mid grey, luminance about 0.21, and the ratio falls
        // from 21 to about 5.3.
        auto blend = [a](float over, float below) { return a * over + (1.0f - a) * below; };
        const float seen = Luminance(blend(letter.colour.r, under.r), blend(letter.colour.g, under.g),
                                     blend(letter.colour.b, under.b));
        lowest = std::min(lowest, Ratio(seen, middle->luminance));
    }
    return lowest;
}
