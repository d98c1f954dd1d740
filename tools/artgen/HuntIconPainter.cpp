/*
 * Paints two pictures, a meadow and a forest, and returns each one paired with the path it belongs
 * to. A picture starts as a transparent image, and a canvas bound to it lays shapes over one
 * another, so the order of calls decides what covers what: the ground first, then the objects, the
 * frame last. Coordinates are pixels with y growing downwards, so a smaller y is higher in the
 * picture. The helpers keep no state and pass everything through the canvas.
 */
#include "tools/artgen/HuntIconPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/PanelCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

constexpr int kWidth = 256;
constexpr int kHeight = 160;
// Alpha 0 leaves the corners outside the rounded frame see-through in the finished picture.
constexpr Color kClear{255, 255, 255, 0};
constexpr Color kOutline{38, 36, 30, 255};

// The ground under a sky: the sky's gradient, a hill line and the ground's gradient, in a rounded frame.
void Ground(PanelCanvas& canvas, Color skyTop, Color skyLow, Color groundTop, Color groundLow) {
    // Frame() builds the same box from the same numbers; change both together, or the border no
    // longer follows the edge of the ground.
    const PanelShape frame = C::Box(4.0f, 4.0f, kWidth - 4.0f, kHeight - 4.0f, 18.0f);
    canvas.Fill(frame, C::Linear({0.0f, 4.0f}, skyTop, {0.0f, 90.0f}, skyLow));
    std::vector<P> hill{{4.0f, kHeight - 4.0f}, {4.0f, 96.0f}};
    for (int i = 0; i <= 24; ++i) {
        const float x = 4.0f + (kWidth - 8.0f) * static_cast<float>(i) / 24.0f;
        // The hill line swings between y = 85 and y = 99 in 24 steps, a little more than one full
        // wave over the width.
        hill.push_back({x, 92.0f + 7.0f * std::sin(x / 34.0f)});
    }
    hill.push_back({kWidth - 4.0f, kHeight - 4.0f});
    // The hill polygon has square lower corners, so it is cut with the frame to round them. Its
    // gradient starts at y = 90, where the sky's ends.
    canvas.Fill(C::Both(C::Polygon(hill), frame),
                C::Linear({0.0f, 90.0f}, groundTop, {0.0f, 156.0f}, groundLow));
}

// Draws the border in two strokes: a dark one on the box grown by 2 pixels, then the coloured rim
// over it. It has to come after everything else, or the ground and the objects would cover the
// rim.
void Frame(PanelCanvas& canvas, Color rim) {
    const PanelShape frame = C::Box(4.0f, 4.0f, kWidth - 4.0f, kHeight - 4.0f, 18.0f);
    canvas.Fill(C::Outline(C::Grown(frame, 2.0f), 3.0f), kOutline);
    canvas.Fill(C::Outline(frame, 4.0f), rim);
}

// A paw print: the pad and four toes, dark on the ground.
void Paw(PanelCanvas& canvas, P at, float size, Color ink) {
    canvas.Fill(C::Circle({at.x, at.y + size * 0.35f}, size * 0.55f), ink);
    for (int toe = 0; toe < 4; ++toe) {
        // The angles run from 1.2 to 1.8 pi, where the sine is negative, so the toes fan out above
        // the pad. At size 7 the first toe lies about 5.7 left of `at` and 3.7 above it. Pad and
        // toes do not overlap, so a translucent ink shows no darker patches.
        const float a = std::numbers::pi_v<float> * (1.2f + 0.2f * static_cast<float>(toe));
        canvas.Fill(
            C::Circle({at.x + size * 1.0f * std::cos(a), at.y + size * 0.9f * std::sin(a)}, size * 0.25f),
            ink);
    }
}

// A spear lying from `butt` to `tip`: a wooden shaft with a leaf-shaped stone head, outlined.
void Spear(PanelCanvas& canvas, P butt, P tip) {
    const float dx = tip.x - butt.x;
    const float dy = tip.y - butt.y;
    const float length = std::hypot(dx, dy);
    // The direction is divided by the length, so `butt` and `tip` must be different points.
    const P along{dx / length, dy / length};
    const P across{-along.y, along.x};
    // The head takes the last 34 pixels. For a spear from (70, 70) to (214, 138) the length is
    // about 159 and the neck falls near (183, 124).
    const P neck{tip.x - along.x * 34.0f, tip.y - along.y * 34.0f};
    canvas.Fill(C::Line({butt, neck}, 8.0f), kOutline);
    canvas.Fill(C::Line({butt, neck}, 5.0f),
                C::Linear(butt, Color{126, 84, 44, 255}, neck, Color{186, 134, 80, 255}));
    // A kite, 22 pixels wide at the neck, whose rear corner reaches 8 pixels back along the shaft
    // and hides the shaft's end.
    const std::vector<P> head{{neck.x + across.x * 11.0f, neck.y + across.y * 11.0f},
                              tip,
                              {neck.x - across.x * 11.0f, neck.y - across.y * 11.0f},
                              {neck.x - along.x * 8.0f, neck.y - along.y * 8.0f}};
    canvas.Fill(C::Grown(C::Polygon(head), 2.0f), kOutline);
    canvas.Fill(C::Polygon(head), C::Linear(neck, Color{150, 156, 166, 255}, tip, Color{222, 228, 236, 255}));
    // The binding at the neck.
    canvas.Fill(
        C::Line({{neck.x - along.x * 10.0f + across.x * 4.0f, neck.y - along.y * 10.0f + across.y * 4.0f},
                 {neck.x - along.x * 10.0f - across.x * 4.0f, neck.y - along.y * 10.0f - across.y * 4.0f}},
                4.0f),
        Color{200, 60, 40, 255});
}

// A pine of `height` on `base`: three tiers of needles over a trunk, outlined.
void Pine(PanelCanvas& canvas, P base, float height, Color needles) {
    canvas.Fill(C::Box(base.x - 3.0f, base.y - height * 0.2f, base.x + 3.0f, base.y), Color{96, 64, 36, 255});
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.15, 0.40 and 0.65 of the height and are each 0.42 tall, so every
        // tier covers the tip of the one below and the lowest hides the trunk's top. The highest
        // tip ends at 1.07 of `height`: a pine of 96 is about 103 pixels tall.
        const float low = base.y - height * (0.15f + 0.25f * static_cast<float>(tier));
        const float half = height * (0.34f - 0.08f * static_cast<float>(tier));
        const std::vector<P> cone{{base.x - half, low}, {base.x, low - height * 0.42f}, {base.x + half, low}};
        canvas.Fill(C::Grown(C::Polygon(cone), 1.5f), kOutline);
        canvas.Fill(C::Polygon(cone),
                    C::Linear({base.x, low - height * 0.42f},
                              C::Mix(needles, Color{255, 255, 255, 255}, 0.2f), {base.x, low}, needles));
    }
}

// A bow drawn upright at `centre` with its string and an arrow nocked across it.
void BowAndArrow(PanelCanvas& canvas, P centre) {
    std::vector<P> limb;
    for (int i = 0; i <= 20; ++i) {
        // The angles span 0.42 pi to each side of zero, so the limb bulges to the right. Its ends
        // lie about 11.5 left of the centre and 54 above and below it.
        const float a = std::numbers::pi_v<float> * (-0.42f + 0.84f * static_cast<float>(i) / 20.0f);
        limb.push_back({centre.x + 34.0f * std::cos(a) - 20.0f, centre.y + 56.0f * std::sin(a)});
    }
    const P top = limb.front();
    const P bottom = limb.back();
    canvas.Fill(C::Line(limb, 9.0f), kOutline);
    canvas.Fill(C::Line(limb, 6.0f),
                C::Linear(top, Color{150, 96, 46, 255}, bottom, Color{110, 66, 30, 255}));
    // The string's middle sits at 20 left of the centre, further left than the limb's ends, which
    // makes the bow look drawn.
    canvas.Fill(C::Line({top, {centre.x - 20.0f, centre.y}, bottom}, 1.6f), Color{240, 236, 220, 255});
    const P nock{centre.x - 22.0f, centre.y};
    const P point{centre.x + 52.0f, centre.y};
    canvas.Fill(C::Line({nock, point}, 5.0f), kOutline);
    canvas.Fill(C::Line({nock, point}, 3.0f), Color{210, 170, 110, 255});
    const std::vector<P> head{
        {point.x - 2.0f, point.y - 7.0f}, {point.x + 12.0f, point.y}, {point.x - 2.0f, point.y + 7.0f}};
    canvas.Fill(C::Grown(C::Polygon(head), 1.5f), kOutline);
    canvas.Fill(C::Polygon(head), Color{196, 202, 212, 255});
    // The two feathers mirror each other above and below the shaft.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<P> feather{{nock.x, nock.y},
                                     {nock.x + 14.0f, nock.y},
                                     {nock.x + 6.0f, nock.y + side * 9.0f},
                                     {nock.x - 6.0f, nock.y + side * 9.0f}};
        canvas.Fill(C::Polygon(feather), Color{214, 64, 52, 255});
    }
}

engine::Image Meadow() {
    engine::Image image(kWidth, kHeight, kClear);
    PanelCanvas canvas(image);
    Ground(canvas, Color{120, 186, 236, 255}, Color{200, 230, 246, 255}, Color{136, 196, 92, 255},
           Color{84, 146, 58, 255});
    // The glow goes down before the sun's disc, so the disc keeps a crisp edge on top of it.
    canvas.Glow(C::Circle({206.0f, 34.0f}, 14.0f), 16.0f, Color{255, 230, 140, 150});
    // The gradient's centre is 4 pixels up and left of the disc's centre, which puts the bright
    // spot off to one side.
    canvas.Fill(C::Circle({206.0f, 34.0f}, 14.0f),
                C::Radial({202.0f, 30.0f}, 14.0f, Color{255, 250, 210, 255}, Color{255, 206, 90, 255}));
    const Color ink{58, 84, 40, 220};
    Paw(canvas, {40.0f, 130.0f}, 7.0f, ink);
    Paw(canvas, {70.0f, 118.0f}, 7.0f, ink);
    Paw(canvas, {100.0f, 134.0f}, 7.0f, ink);
    Paw(canvas, {130.0f, 120.0f}, 7.0f, ink);
    Spear(canvas, {70.0f, 70.0f}, {214.0f, 138.0f});
    Frame(canvas, Color{226, 196, 120, 255});
    return image;
}

engine::Image Forest() {
    engine::Image image(kWidth, kHeight, kClear);
    PanelCanvas canvas(image);
    Ground(canvas, Color{96, 150, 176, 255}, Color{186, 214, 206, 255}, Color{92, 140, 74, 255},
           Color{52, 92, 48, 255});
    // On each side the smaller pine is painted after the taller one and covers it where they meet.
    Pine(canvas, {42.0f, 120.0f}, 96.0f, Color{44, 104, 64, 255});
    Pine(canvas, {78.0f, 108.0f}, 70.0f, Color{58, 120, 72, 255});
    Pine(canvas, {214.0f, 118.0f}, 90.0f, Color{44, 104, 64, 255});
    Pine(canvas, {184.0f, 104.0f}, 60.0f, Color{62, 126, 78, 255});
    // The bow comes after the pines because its arrowhead, reaching x = 192, crosses the pine at
    // 184.
    BowAndArrow(canvas, {128.0f, 90.0f});
    Frame(canvas, Color{150, 196, 132, 255});
    return image;
}

}  // namespace

std::vector<PortraitPicture> HuntIconPainter::Paint() {
    // The number in each path is the kind of hunting ground, so the pairing must not be swapped.
    return {{"Art/BuildingUIAtlas/Hunt_0.png", Meadow()}, {"Art/BuildingUIAtlas/Hunt_1.png", Forest()}};
}

}  // namespace artgen
