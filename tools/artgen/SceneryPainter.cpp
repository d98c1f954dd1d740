/*
 * Draws five scenery pictures and returns them from Paint, each with its path below the content
 * folder. Background, TitleIsland and Lantern each create an image, lay a PanelCanvas over it and
 * fill shapes from back to front, so the order of the Fill calls decides what covers what. Isle
 * and Palm draw onto a canvas they are given and serve both the lobby and the title pictures.
 * Coordinates are pixels with y growing downwards, so a higher point has a smaller y. Positions
 * come from fixed formulas, not from random numbers.
 */
#include "tools/artgen/SceneryPainter.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr Color kClear{255, 255, 255, 0};
constexpr Color kOutline{40, 44, 40, 255};

// Approximates the ellipse by 64 corners. The loop stops one step short of the full turn, so the
// first corner is not repeated at the end.
PanelShape Ellipse(P centre, float rx, float ry) {
    std::vector<P> points;
    constexpr int kSteps = 64;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return C::Polygon(points);
}

Color Shade(Color color, float factor) {
    auto channel = [factor](uint8_t value) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * factor, 0.0f, 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// A palm rooted at `base`, `height` tall, leaning by `lean` pixels at its top.
void Palm(PanelCanvas& canvas, P base, float height, float lean) {
    const P top{base.x + lean, base.y - height};
    // The trunk takes a fifth of its lean over the lower 55 percent and the rest above, which
    // curves it. Base (420, 222), height 110 and lean -26 put the bend at (414.8, 161.5) and the
    // top at (394, 112).
    const P bend{base.x + lean * 0.2f, base.y - height * 0.55f};
    // Palms lower than 37.5 pixels keep a trunk of 3 pixels instead of thinning out further.
    const float width = std::max(3.0f, height * 0.08f);
    canvas.Fill(C::Line({base, bend, top}, width + 2.0f), kOutline);
    canvas.Fill(C::Line({base, bend, top}, width),
                C::Linear(base, Color{120, 80, 46, 255}, top, Color{170, 120, 70, 255}));
    for (int ring = 1; ring < 5; ++ring) {
        const float t = static_cast<float>(ring) / 5.0f;
        // Squaring t only for x makes the rings follow the trunk's curve roughly: at t = 0.4 a
        // ring has 40 percent of the height but 16 percent of the lean.
        const P at{base.x + (top.x - base.x) * t * t, base.y + (top.y - base.y) * t};
        canvas.Fill(C::Line({{at.x - width * 0.5f, at.y}, {at.x + width * 0.5f, at.y - 1.0f}}, 1.2f),
                    Color{90, 60, 34, 255});
    }
    // Seven fronds drooping out from the crown.
    for (int i = 0; i < 7; ++i) {
        // The angles run from 189 to 351 degrees, the upper half turn when y grows downwards. The
        // flattened sine and the added 0.22 of the height then pull the outer tips below the
        // crown, while the middle tip stays about level with it.
        const float a = std::numbers::pi_v<float> * (1.05f + 0.9f * static_cast<float>(i) / 6.0f);
        const float reach = height * (0.55f + 0.1f * static_cast<float>(i % 2));
        const P tip{top.x + reach * std::cos(a), top.y + reach * std::sin(a) * 0.35f + height * 0.22f};
        const P mid{(top.x + tip.x) / 2.0f, std::min(top.y, tip.y) - height * 0.08f};
        const float dx = tip.x - top.x, dy = tip.y - top.y;
        // The middle frond ends almost on the crown, about 0.8 pixels away for a height of 110, so
        // the lower limit keeps the division below from blowing up on a tiny length.
        const float length = std::max(1.0f, std::hypot(dx, dy));
        const P across{-dy / length * height * 0.09f, dx / length * height * 0.09f};
        const std::vector<P> leaf{top,
                                  {mid.x + across.x, mid.y + across.y},
                                  tip,
                                  {mid.x - across.x * 0.2f, mid.y - across.y * 0.2f}};
        // Edge and leaf are filled frond by frond, so each later frond's dark edge sets it off
        // from the ones beneath.
        canvas.Fill(C::Grown(C::Polygon(leaf), 1.2f), Color{20, 60, 30, 255});
        canvas.Fill(C::Polygon(leaf), C::Linear(top, Color{70, 170, 70, 255}, tip, Color{30, 110, 50, 255}));
    }
    // Drawn after the fronds to cover the point where they all meet.
    for (float side : {-1.0f, 1.0f})
        canvas.Fill(C::Circle({top.x + side * width * 0.6f, top.y + width * 0.6f}, width * 0.55f),
                    Color{110, 70, 30, 255});
}

// A sandy isle across `left` … `right`, its shore at `shore`, its top `rise` pixels above it.
void Isle(PanelCanvas& canvas, float left, float right, float shore, float rise, bool foam) {
    const float cx = (left + right) / 2.0f;
    const float rx = (right - left) / 2.0f;
    // The foam goes under the sand and is slightly wider, so only a rim at the ends and below the
    // shore stays visible.
    if (foam)
        canvas.Fill(Ellipse({cx, shore + 2.0f}, rx * 1.04f, rise * 0.38f), Color{235, 250, 255, 200});
    // The box cuts away everything below the shore, leaving the upper half of the ellipse with a
    // flat bottom edge.
    const PanelShape sand =
        C::Minus(Ellipse({cx, shore}, rx, rise), C::Box(left - 10, shore, right + 10, shore + rise + 10));
    canvas.Fill(C::Grown(sand, 1.5f), Shade(Color{214, 170, 96, 255}, 0.8f));
    canvas.Fill(sand, C::Linear({cx, shore - rise}, Color{252, 226, 150, 255}, {cx, shore},
                                Color{230, 186, 104, 255}));
    // A green crown of grass and bushes on the sand.
    const PanelShape grass =
        C::Minus(Ellipse({cx - rx * 0.1f, shore - rise * 0.45f}, rx * 0.55f, rise * 0.7f),
                 C::Box(left, shore - rise * 0.45f, right, shore + rise));
    // The grass spans 0.45 to 1.15 times the rise above the shore, so it stands a little higher
    // than the sand: about 39 pixels for a rise of 34.
    canvas.Fill(grass, C::Linear({cx, shore - rise * 1.2f}, Color{120, 200, 90, 255}, {cx, shore},
                                 Color{50, 140, 70, 255}));
    // Two rocks at the water's edge.
    for (float at : {0.72f, -0.82f}) {
        // Each rock reaches 0.13 of the rise below the shore, which breaks the straight lower edge
        // of the sand.
        const PanelShape rock = Ellipse({cx + rx * at, shore - rise * 0.12f}, rise * 0.4f, rise * 0.25f);
        canvas.Fill(C::Grown(rock, 1.2f), kOutline);
        canvas.Fill(rock, C::Linear({cx + rx * at, shore - rise * 0.4f}, Color{170, 170, 176, 255},
                                    {cx + rx * at, shore}, Color{100, 100, 110, 255}));
    }
}

struct SkyColors {
    // Paint fills these by position, so their order matters: the near sea, at the bottom of the
    // picture, comes before the far sea at the horizon.
    Color top, horizon, seaNear, seaFar, sun;
    bool night;
};

// A lobby background: sky, sun or moon, clouds, the sea with its waves and an island with palms.
engine::Image Background(const SkyColors& sky) {
    constexpr float w = 640.0f, h = 360.0f, horizon = 226.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), Color{0, 0, 0, 255});
    PanelCanvas canvas(image);
    // The sky runs one pixel past the horizon and the sea is laid over it later, so the black
    // ground cannot show as a seam.
    canvas.Fill(C::Box(0, 0, w, horizon + 1), C::Linear({0, 0}, sky.top, {0, horizon}, sky.horizon));
    if (sky.night) {
        for (int i = 0; i < 40; ++i) {
            // The remainders scatter the stars without a random source and keep them at least 40
            // pixels above the horizon. Star 7 lands at x = 681.1 - 640 = 41.1.
            const float x = std::fmod(static_cast<float>(i) * 97.3f, w);
            const float y = std::fmod(static_cast<float>(i) * 53.7f, horizon - 40.0f);
            canvas.Fill(C::Circle({x, y}, 0.8f + static_cast<float>(i % 3) * 0.5f),
                        Color{255, 255, 230, 220});
        }
        canvas.Glow(C::Circle({150, 70}, 26), 30, Color{255, 250, 210, 90});
        // Taking a smaller circle, shifted up and right, out of the disc leaves a crescent.
        canvas.Fill(C::Minus(C::Circle({150, 70}, 26), C::Circle({162, 62}, 22)), Color{255, 246, 200, 255});
    } else {
        canvas.Glow(C::Circle({150, horizon - 90}, 34), 60, Shade(sky.sun, 1.0f));
        canvas.Fill(C::Circle({150, horizon - 90}, 34), sky.sun);
        for (P cloud : {P{300, 60}, P{520, 100}, P{80, 140}}) {
            // The three parts are joined before the single Fill. Filled one by one, the
            // translucent white would add up where they overlap.
            PanelShape puff = Ellipse(cloud, 46, 14);
            puff = C::Either(puff, C::Circle({cloud.x - 14, cloud.y - 8}, 16));
            puff = C::Either(puff, C::Circle({cloud.x + 12, cloud.y - 12}, 20));
            canvas.Fill(puff, Color{255, 255, 255, 200});
        }
    }
    canvas.Fill(C::Box(0, horizon, w, h), C::Linear({0, horizon}, sky.seaFar, {0, h}, sky.seaNear));
    for (int row = 0; row < 7; ++row) {
        // Squaring the row spreads the waves apart towards the viewer, from y = 240 to 333.6,
        // while the strokes below grow longer and thicker.
        const float y = horizon + 14.0f + static_cast<float>(row * row) * 2.6f;
        for (int i = 0; i < 9; ++i) {
            const float x = std::fmod(static_cast<float>(i * 83 + row * 41), w);
            canvas.Fill(C::Line({{x, y}, {x + 10.0f + row * 3.0f, y - 2.0f}, {x + 20.0f + row * 6.0f, y}},
                                1.2f + row * 0.3f),
                        Color{255, 255, 255, static_cast<uint8_t>(sky.night ? 50 : 110)});
        }
    }
    if (!sky.night) {
        // The sun's path on the water: glints that widen towards the shore.
        for (int i = 0; i < 6; ++i) {
            // The glints are centred on x = 150, as the sun is, so both must move together. Their
            // alpha falls from 200 to 60; from i = 8 on it would be negative and wrap round in the
            // cast.
            const float y = horizon + 6.0f + static_cast<float>(i) * 9.0f;
            const float half = 10.0f + static_cast<float>(i) * 5.0f;
            canvas.Fill(C::Line({{150.0f - half, y}, {150.0f + half, y}}, 2.0f),
                        Color{255, 250, 220, static_cast<uint8_t>(200 - i * 28)});
        }
    }
    // Drawn after the waves so that the isle hides those behind it. The palm bases are set by hand
    // to stand on its grass and sand, and have to follow if the isle moves.
    Isle(canvas, 300.0f, 600.0f, horizon + 18.0f, 34.0f, true);
    Palm(canvas, {420.0f, horizon - 4.0f}, 110.0f, -26.0f);
    Palm(canvas, {470.0f, horizon - 2.0f}, 84.0f, 22.0f);
    Palm(canvas, {520.0f, horizon + 6.0f}, 60.0f, 18.0f);
    return image;
}

// The title's isle on a clear ground, for the bar over the sea.
engine::Image TitleIsland() {
    constexpr float w = 720.0f, h = 160.0f;
    engine::Image image(static_cast<int>(w), static_cast<int>(h), kClear);
    PanelCanvas canvas(image);
    Isle(canvas, 40.0f, 680.0f, 150.0f, 44.0f, true);
    // The tallest palm has its crown at y = 124 - 96 = 28, which leaves room for the arched fronds
    // below the image's top edge.
    Palm(canvas, {250.0f, 124.0f}, 96.0f, -18.0f);
    Palm(canvas, {300.0f, 122.0f}, 74.0f, 16.0f);
    Palm(canvas, {470.0f, 126.0f}, 84.0f, 12.0f);
    return image;
}

// A paper lantern glowing over the waves, for the song's picture during a play.
engine::Image Lantern() {
    constexpr float s = 256.0f;
    engine::Image image(static_cast<int>(s), static_cast<int>(s), kClear);
    PanelCanvas canvas(image);
    const P centre{s / 2.0f, s * 0.46f};
    // The glow's radius equals the centre's distance from the top edge, so it has faded to alpha 0
    // where the image ends.
    canvas.Fill(C::Circle(centre, s * 0.46f),
                C::Radial(centre, s * 0.46f, Color{255, 220, 140, 140}, Color{255, 180, 80, 0}));
    canvas.Fill(C::Line({{centre.x, 8.0f}, {centre.x, centre.y - 62.0f}}, 3.0f), Color{70, 50, 40, 255});
    const PanelShape body = Ellipse(centre, 58.0f, 66.0f);
    canvas.Fill(C::Grown(body, 3.0f), Color{110, 30, 20, 255});
    canvas.Fill(body, C::Radial({centre.x - 14.0f, centre.y - 18.0f}, 90.0f, Color{255, 236, 170, 255},
                                Color{230, 80, 50, 255}));
    for (int rib = -2; rib <= 2; ++rib) {
        const float x = centre.x + static_cast<float>(rib) * 22.0f;
        // The rib ends are drawn in to 35 percent of the offset at the middle: the outermost rib
        // is 44 pixels out at the centre and 15.4 at its ends, which the caps below then cover.
        canvas.Fill(C::Line({{x * 0.35f + centre.x * 0.65f, centre.y - 62.0f},
                             {x, centre.y},
                             {x * 0.35f + centre.x * 0.65f, centre.y + 62.0f}},
                            1.6f),
                    Color{170, 60, 30, 160});
    }
    for (float y : {centre.y - 64.0f, centre.y + 64.0f})
        canvas.Fill(C::Box(centre.x - 26.0f, y - 8.0f, centre.x + 26.0f, y + 8.0f, 3.0f),
                    Color{60, 40, 36, 255});
    canvas.Fill(C::Line({{centre.x, centre.y + 72.0f}, {centre.x - 3.0f, centre.y + 98.0f}}, 4.0f),
                Color{220, 60, 50, 255});
    // Waves below the lantern.
    for (int row = 0; row < 3; ++row) {
        const float y = s * 0.86f + static_cast<float>(row) * 10.0f;
        std::vector<P> wave;
        for (int i = 0; i <= 16; ++i) {
            const float x = 20.0f + static_cast<float>(i) * (s - 40.0f) / 16.0f;
            // Adding the row shifts the phase, so the three waves do not run in parallel.
            wave.push_back({x, y + 4.0f * std::sin(static_cast<float>(i) * 1.3f + row)});
        }
        canvas.Fill(C::Line(wave, 3.0f - row * 0.6f),
                    Color{120, 200, 255, static_cast<uint8_t>(220 - row * 60)});
    }
    return image;
}

}  // namespace

std::vector<PortraitPicture> SceneryPainter::Paint() {
    const SkyColors day{{60, 130, 220, 255}, {170, 220, 250, 255}, {20, 80, 150, 255},
                        {60, 150, 210, 255}, {255, 240, 170, 255}, false};
    const SkyColors sunset{{70, 60, 140, 255},   {250, 160, 120, 255}, {40, 50, 110, 255},
                           {200, 110, 120, 255}, {255, 200, 120, 255}, false};
    const SkyColors night{{10, 16, 50, 255}, {40, 60, 120, 255},   {6, 14, 40, 255},
                          {20, 40, 90, 255}, {255, 250, 210, 255}, true};
    // The backgrounds start from an opaque ground and can be JPEG files; the other two need PNG,
    // since JPEG has no alpha channel for their clear ground.
    return {
        {"Art/BgAtlas/BgAtlas00.jpg", Background(day)},    {"Art/BgAtlas/BgAtlas01.jpg", Background(sunset)},
        {"Art/BgAtlas/BgAtlasDef.jpg", Background(night)}, {"Art/BgAtlas/TitleIsland.png", TitleIsland()},
        {"Art/GameShowImage/showObj01.png", Lantern()},
    };
}

}  // namespace artgen
