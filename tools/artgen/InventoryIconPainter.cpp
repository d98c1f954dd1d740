/*
 * Turns an item's sprite name into an item number and draws that item's icon into a square cell of
 * an image. ForSprite accepts only names it has a number for, and PaintInto picks a drawing by
 * that number. Each drawing is a list of fills from back to front in units of -1 to 1 with y up,
 * so it scales with the cell and the order of its lines matters. Several items share one drawing
 * and differ only in colours or scale.
 */
#include "tools/artgen/InventoryIconPainter.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{24, 28, 44, 255};
constexpr Color kWhite{255, 255, 255, 255};
// Partly see-through, so the colour beneath still tints the highlight.
constexpr Color kShine{255, 255, 255, 160};
// Has no case of its own in PaintInto, so it ends in the default drawing, the sack.
constexpr int DefaultItem = 0;

// Takes its sides in the order left, bottom, right, top, with y up, so `top` is the larger number.
C::Region Rect(float left, float bottom, float right, float top) {
    return C::Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// A shape with an outline under it and a vertical gradient over it.
void Outlined(IconCanvas& canvas, const std::vector<P>& points, Color light, Color dark,
              float width = 0.07f) {
    // The outline is the whole shape grown by `width` and painted first; the shape then covers all
    // but the rim. Swapping the two lines would leave only a dark blot.
    canvas.Fill(C::Grown(points, width), kOutline);
    // The gradient runs over fixed heights, not over the shape's own. A shape from 0.45 down to
    // -0.45 therefore shows only the part from about 22 to 78 percent between `light` and `dark`.
    canvas.Fill(C::Polygon(points), C::Linear({0.0f, 0.8f}, light, {0.0f, -0.8f}, dark));
}

// Draws a shaded ball. The gradient's centre sits up and left by 0.4 of the radius, and its reach
// of 1.6 radii is just enough for the far lower right edge, about 1.57 radii away, to come out
// almost fully `dark`. The rim of 0.07 matches the default width in Outlined.
void Disc(IconCanvas& canvas, P at, float radius, Color light, Color dark) {
    canvas.Fill(C::Circle(at, radius + 0.07f), kOutline);
    canvas.Fill(C::Circle(at, radius),
                C::Radial({at.x - radius * 0.4f, at.y + radius * 0.4f}, radius * 1.6f, light, dark));
}

// `scale` shrinks the shape but not its outline, so small and large gems have equally thick rims.
// The light triangle is the middle facet and shares its upper corners with the gem.
void Gem(IconCanvas& canvas, float scale, Color light, Color dark) {
    const float s = scale;
    Outlined(canvas,
             {{-0.7f * s, 0.2f * s},
              {-0.35f * s, 0.6f * s},
              {0.35f * s, 0.6f * s},
              {0.7f * s, 0.2f * s},
              {0.0f, -0.75f * s}},
             light, dark);
    canvas.Fill(C::Polygon({{-0.35f * s, 0.6f * s}, {0.0f, 0.2f * s}, {0.35f * s, 0.6f * s}}), kShine);
}

void Ticket(IconCanvas& canvas) {
    Outlined(canvas, {{-0.85f, -0.45f}, {0.85f, -0.45f}, {0.85f, 0.45f}, {-0.85f, 0.45f}},
             Color{255, 200, 90, 255}, Color{230, 120, 40, 255});
    canvas.Fill(C::Circle({-0.85f, 0.0f}, 0.16f),
                C::Linear({0, 1}, Color{0, 0, 0, 0}, {0, -1}, Color{0, 0, 0, 0}));
    // Three short dashes in a column mark the tear line; the gaps between them are left as
    // background of the ticket.
    for (float y : {0.25f, 0.0f, -0.25f})
        canvas.Fill(Rect(0.32f, y - 0.05f, 0.4f, y + 0.05f), Color{160, 80, 20, 255});
    canvas.Fill(C::Polygon({{-0.45f, 0.25f}, {0.05f, 0.0f}, {-0.45f, -0.25f}}), kWhite);
}

void Log(IconCanvas& canvas) {
    Outlined(canvas, {{-0.8f, -0.35f}, {0.6f, -0.35f}, {0.6f, 0.35f}, {-0.8f, 0.35f}},
             Color{190, 120, 60, 255}, Color{120, 70, 30, 255});
    // The cut end is painted after the body and hides its right edge. With its rim it reaches 0.6
    // + 0.32 + 0.07 = 0.99, just inside the cell, so a larger disc would be clipped.
    Disc(canvas, {0.6f, 0.0f}, 0.32f, Color{240, 200, 140, 255}, Color{200, 150, 90, 255});
    // Cutting the smaller circle out leaves one growth ring, 0.06 wide.
    canvas.Fill(C::Minus(C::Circle({0.6f, 0.0f}, 0.18f), C::Circle({0.6f, 0.0f}, 0.12f)),
                Color{150, 100, 50, 255});
}

// The colours come from the caller because two items use this shape; one of them adds specks on
// top afterwards.
void Rock(IconCanvas& canvas, Color light, Color dark) {
    Outlined(canvas,
             {{-0.75f, -0.55f}, {-0.6f, 0.2f}, {-0.1f, 0.6f}, {0.5f, 0.45f}, {0.8f, -0.1f}, {0.6f, -0.55f}},
             light, dark);
    canvas.Fill(C::Ellipse({-0.2f, 0.3f}, 0.2f, 0.07f, 20.0f), kShine);
}

void Bundle(IconCanvas& canvas, Color light, Color dark) {
    // The thinner rim of 0.04 keeps each stalk from covering its left neighbour. At the foot the
    // first stalk ends at x = -0.26 and the second one's rim starts at -0.25; the default of 0.07
    // would start it at -0.28.
    for (float x : {-0.35f, -0.12f, 0.12f, 0.35f})
        Outlined(canvas, {{x - 0.09f, -0.8f}, {x + 0.09f, -0.8f}, {x + 0.05f, 0.8f}, {x - 0.05f, 0.8f}},
                 light, dark, 0.04f);
    // The tie goes on last so that it crosses all the stalks.
    canvas.Fill(Rect(-0.55f, -0.12f, 0.55f, 0.08f), Color{150, 90, 40, 255});
}

void Drop(IconCanvas& canvas) {
    std::vector<P> drop{{0.0f, 0.85f}};
    for (int i = 0; i <= 16; ++i) {
        const float angle =
            std::numbers::pi_v<float> * (-0.15f - 0.7f * static_cast<float>(i) / 16.0f) * 1.0f;
        drop.push_back({0.55f * std::cos(angle * 1.0f + 0.0f) * -1.0f, -0.2f + 0.55f * std::sin(angle)});
    }
    Disc(canvas, {0.0f, -0.2f}, 0.55f, Color{170, 220, 255, 255}, Color{40, 120, 220, 255});
    // The pointed top overlaps the round part: its lower corners at 0.42 lie inside the disc,
    // which is about 0.46 wide to each side at that height, so no gap opens between them.
    Outlined(canvas, {{0.0f, 0.85f}, {0.42f, 0.1f}, {-0.42f, 0.1f}}, Color{170, 220, 255, 255},
             Color{90, 170, 240, 255}, 0.05f);
    canvas.Fill(C::Ellipse({-0.2f, -0.1f}, 0.1f, 0.2f, -20.0f), kShine);
}

// The outline starts at the hinge at the bottom and follows an arc from 0.1 to 0.9 pi, right to
// left, peaking at y = 0.6. Two items use it in different colours.
void Shell(IconCanvas& canvas, Color light, Color dark) {
    std::vector<P> fan{{0.0f, -0.7f}};
    for (int i = 0; i <= 12; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / 12.0f);
        fan.push_back({0.8f * std::cos(angle), -0.2f + 0.8f * std::sin(angle)});
    }
    Outlined(canvas, fan, light, dark);
    // The angles are shares of pi. The ribs stop at a radius of 0.7, short of the rim at 0.8; the
    // middle one ends at (0, 0.5).
    for (float angle : {0.3f, 0.5f, 0.7f})
        canvas.Fill(C::Grown({{0.0f, -0.6f},
                              {0.7f * std::cos(angle * std::numbers::pi_v<float>),
                               -0.2f + 0.7f * std::sin(angle * std::numbers::pi_v<float>)}},
                             0.03f),
                    dark);
}

void Wheat(IconCanvas& canvas) {
    canvas.Fill(C::Grown({{0.0f, -0.85f}, {0.0f, 0.6f}}, 0.05f), Color{150, 110, 40, 255});
    for (float y : {0.5f, 0.25f, 0.0f, -0.25f}) {
        // The turns of 35 and -35 degrees mirror each other, so in every pair the grains' inner
        // ends point up towards the stem. The stem is painted first and the grains cover it where
        // they touch.
        canvas.Fill(C::Ellipse({-0.16f, y}, 0.18f, 0.09f, 35.0f), Color{240, 200, 80, 255});
        canvas.Fill(C::Ellipse({0.16f, y}, 0.18f, 0.09f, -35.0f), Color{240, 200, 80, 255});
    }
    canvas.Fill(C::Ellipse({0.0f, 0.72f}, 0.08f, 0.16f), Color{240, 200, 80, 255});
}

void Bottle(IconCanvas& canvas) {
    Outlined(canvas,
             {{-0.4f, -0.8f},
              {0.4f, -0.8f},
              {0.4f, 0.2f},
              {0.16f, 0.45f},
              {0.16f, 0.75f},
              {-0.16f, 0.75f},
              {-0.16f, 0.45f},
              {-0.4f, 0.2f}},
             Color{255, 255, 255, 255}, Color{210, 220, 235, 255});
    // The label is exactly as wide as the body, so it meets the outline on both sides without
    // covering it.
    canvas.Fill(Rect(-0.4f, -0.35f, 0.4f, -0.05f), Color{80, 150, 220, 255});
    // The cap starts below the neck's top at 0.75 and ends above the outline's edge at 0.82, so no
    // dark line is left between neck and cap.
    canvas.Fill(Rect(-0.2f, 0.72f, 0.2f, 0.86f), Color{200, 60, 60, 255});
}

void Ball(IconCanvas& canvas, Color light, Color dark) {
    Disc(canvas, {0.0f, 0.0f}, 0.7f, light, dark);
    // Each seam is an ellipse with a slightly smaller one cut out, which leaves a thin curved line
    // about 0.05 wide.
    for (float t : {-0.3f, 0.0f, 0.3f})
        canvas.Fill(
            C::Minus(C::Ellipse({t, 0.0f}, 0.25f, 0.68f, 30.0f), C::Ellipse({t, 0.0f}, 0.2f, 0.62f, 30.0f)),
            dark);
}

void Plank(IconCanvas& canvas) {
    Outlined(canvas, {{-0.85f, -0.25f}, {0.85f, -0.25f}, {0.85f, 0.25f}, {-0.85f, 0.25f}},
             Color{230, 180, 110, 255}, Color{180, 120, 60, 255});
    // A two-point shape grown by 0.02 is a thin line, used here for the grain; the small ellipse
    // below it is a knot.
    canvas.Fill(C::Grown({{-0.6f, 0.05f}, {0.5f, 0.08f}}, 0.02f), Color{150, 100, 50, 255});
    canvas.Fill(C::Ellipse({0.2f, -0.08f}, 0.1f, 0.05f), Color{150, 100, 50, 255});
}

void Gear(IconCanvas& canvas) {
    std::vector<P> cog;
    // Twenty points, 18 degrees apart, switch between radius 0.82 and 0.62, which makes ten
    // pointed teeth. The count must stay even, or two outer points would meet where the ring
    // closes.
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 10.0f;
        const float radius = (i / 1) % 2 == 0 ? 0.82f : 0.62f;
        cog.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    // This dark layer also fills the middle of the gear. The hole cut from the metal below
    // therefore shows the outline colour, not what was in the cell before.
    canvas.Fill(C::Grown(cog, 0.06f), kOutline);
    canvas.Fill(
        C::Minus(C::Polygon(cog), C::Circle({0.0f, 0.0f}, 0.25f)),
        C::Linear({-0.6f, 0.6f}, Color{220, 226, 236, 255}, {0.6f, -0.6f}, Color{110, 118, 136, 255}));
}

void Bread(IconCanvas& canvas) {
    // Grown works on lists of points, so a curved shape gets its rim from a larger ellipse painted
    // first; here it stands out by 0.08 at the sides and 0.07 above and below.
    canvas.Fill(C::Ellipse({0.0f, -0.05f}, 0.88f, 0.55f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, -0.05f}, 0.8f, 0.48f),
                C::Linear({0, 0.5f}, Color{240, 180, 90, 255}, {0, -0.5f}, Color{170, 100, 40, 255}));
    for (float x : {-0.4f, 0.0f, 0.4f})
        canvas.Fill(C::Ellipse({x, 0.12f}, 0.08f, 0.22f, -30.0f), Color{255, 230, 170, 255});
}

// The points mirror each other left and right. The corners stick out as legs because the sides are
// drawn in to 0.55 at y = 0.1; keep the pairs equal when changing them.
void Hide(IconCanvas& canvas) {
    Outlined(canvas,
             {{-0.7f, -0.7f},
              {-0.3f, -0.5f},
              {0.3f, -0.5f},
              {0.7f, -0.7f},
              {0.55f, 0.1f},
              {0.75f, 0.7f},
              {0.2f, 0.5f},
              {-0.2f, 0.5f},
              {-0.75f, 0.7f},
              {-0.55f, 0.1f}},
             Color{200, 140, 90, 255}, Color{140, 90, 50, 255});
    canvas.Fill(C::Ellipse({-0.1f, 0.0f}, 0.25f, 0.15f), Color{170, 115, 70, 255});
}

void Fish(IconCanvas& canvas) {
    // The tail is painted before the body, which covers the place where they join: the tail starts
    // at x = 0.45 and the body's rim reaches 0.56. The fish looks left, so the eye is on that
    // side.
    canvas.Fill(C::Polygon({{0.45f, 0.0f}, {0.9f, 0.4f}, {0.9f, -0.4f}}), kOutline);
    canvas.Fill(C::Polygon({{0.5f, 0.0f}, {0.84f, 0.3f}, {0.84f, -0.3f}}), Color{90, 160, 220, 255});
    canvas.Fill(C::Ellipse({-0.1f, 0.0f}, 0.66f, 0.38f), kOutline);
    canvas.Fill(C::Ellipse({-0.1f, 0.0f}, 0.6f, 0.32f),
                C::Linear({0, 0.3f}, Color{160, 210, 250, 255}, {0, -0.3f}, Color{60, 120, 200, 255}));
    canvas.Fill(C::Circle({-0.45f, 0.08f}, 0.07f), kOutline);
}

void Feather(IconCanvas& canvas) {
    // Minus 30 degrees leans the upright ellipse to the right. The quill at the end runs from
    // (-0.45, -0.75) to (0.4, 0.75), about 29.5 degrees off upright, so it follows the feather's
    // long axis; change the two together.
    canvas.Fill(C::Ellipse({0.05f, 0.1f}, 0.3f, 0.78f, -30.0f), kOutline);
    canvas.Fill(
        C::Ellipse({0.05f, 0.1f}, 0.24f, 0.72f, -30.0f),
        C::Linear({-0.5f, 0.7f}, Color{255, 255, 255, 255}, {0.5f, -0.6f}, Color{200, 210, 230, 255}));
    canvas.Fill(C::Grown({{-0.45f, -0.75f}, {0.4f, 0.75f}}, 0.03f), Color{120, 120, 130, 255});
}

void Crystal(IconCanvas& canvas) {
    Outlined(canvas, {{-0.3f, -0.75f}, {0.3f, -0.75f}, {0.42f, 0.35f}, {0.0f, 0.85f}, {-0.42f, 0.35f}},
             Color{210, 170, 255, 255}, Color{120, 60, 200, 255});
    // A narrow sliver that stays inside the crystal reads as light on one face.
    canvas.Fill(C::Polygon({{-0.1f, -0.6f}, {0.05f, -0.6f}, {0.0f, 0.7f}}), kShine);
}

void Rope(IconCanvas& canvas) {
    // Each ring is 0.13 wide and the radii are 0.22 apart, which leaves gaps of 0.09 where the
    // background shows through and the coils stay apart.
    for (float r : {0.72f, 0.5f, 0.28f})
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, r), C::Circle({0.0f, 0.0f}, r - 0.13f)),
                    Color{200, 160, 90, 255});
    // The loose end begins about 0.67 from the centre, within the outer ring, so it joins on
    // without a break.
    canvas.Fill(C::Grown({{0.6f, -0.3f}, {0.9f, -0.8f}}, 0.06f), Color{200, 160, 90, 255});
}

void Bowl(IconCanvas& canvas, Color soup) {
    // This first layer of soup is mostly covered by the bowl; the part above the rim stays visible
    // as the far side of the surface.
    canvas.Fill(C::Ellipse({0.0f, 0.1f}, 0.8f, 0.2f), soup);
    std::vector<P> bowl{{-0.85f, 0.1f}, {0.85f, 0.1f}};
    for (int i = 0; i <= 10; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 10.0f;
        // The sine is subtracted, so the arc runs below the rim from right to left, down to y =
        // -0.6 in the middle.
        bowl.push_back({0.85f * std::cos(angle) * -1.0f * -1.0f, 0.1f - 0.7f * std::sin(angle)});
    }
    Outlined(canvas, bowl, Color{240, 240, 245, 255}, Color{170, 180, 200, 255});
    // The second layer has to follow the bowl, which would otherwise hide the soup's near side.
    canvas.Fill(C::Ellipse({0.0f, 0.12f}, 0.72f, 0.14f), soup);
    for (float x : {-0.25f, 0.2f})
        canvas.Fill(C::Ellipse({x, 0.5f}, 0.06f, 0.2f, 15.0f), Color{255, 255, 255, 120});
}

void Cup(IconCanvas& canvas) {
    // The handle is a ring painted before the cup, so the body covers the part of it that lies
    // inside.
    canvas.Fill(C::Minus(C::Circle({0.55f, 0.0f}, 0.28f), C::Circle({0.55f, 0.0f}, 0.16f)), kOutline);
    Outlined(canvas, {{-0.6f, 0.4f}, {0.5f, 0.4f}, {0.35f, -0.6f}, {-0.45f, -0.6f}},
             Color{255, 255, 255, 255}, Color{200, 210, 225, 255});
    // The drink is a flat ellipse on the rim, 0.05 narrower than the cup's top on each side, so
    // the cup's edge still shows around it.
    canvas.Fill(C::Ellipse({-0.05f, 0.4f}, 0.5f, 0.1f), Color{170, 200, 90, 255});
    canvas.Fill(C::Ellipse({-0.05f, 0.75f}, 0.06f, 0.2f, 20.0f), Color{255, 255, 255, 140});
}

void Map(IconCanvas& canvas) {
    // The corners at each fold move up or down by 0.15 together, so every fold is 1.05 tall and
    // the sheet looks creased in zigzag.
    Outlined(canvas,
             {{-0.8f, -0.6f},
              {-0.27f, -0.45f},
              {0.27f, -0.6f},
              {0.8f, -0.45f},
              {0.8f, 0.6f},
              {0.27f, 0.45f},
              {-0.27f, 0.6f},
              {-0.8f, 0.45f}},
             Color{250, 236, 190, 255}, Color{220, 190, 130, 255});
    canvas.Fill(C::Grown({{-0.6f, -0.3f}, {-0.1f, 0.1f}, {0.3f, -0.1f}}, 0.03f), Color{200, 60, 50, 255});
    canvas.Fill(
        C::Both(C::Grown({{0.4f, 0.1f}, {0.6f, 0.3f}}, 0.04f), C::Grown({{0.6f, 0.1f}, {0.4f, 0.3f}}, 0.04f)),
        Color{200, 60, 50, 255});
}

void Spear(IconCanvas& canvas) {
    // The shaft is one line drawn twice, wide and dark, then narrow and brown. It ends at (0.4,
    // 0.4), the middle of the head's back edge, so the head painted next covers its round end.
    canvas.Fill(C::Grown({{-0.75f, -0.75f}, {0.4f, 0.4f}}, 0.08f), kOutline);
    canvas.Fill(C::Grown({{-0.75f, -0.75f}, {0.4f, 0.4f}}, 0.04f), Color{170, 120, 70, 255});
    Outlined(canvas, {{0.3f, 0.5f}, {0.85f, 0.85f}, {0.5f, 0.3f}}, Color{230, 236, 245, 255},
             Color{140, 150, 170, 255});
}

void Vest(IconCanvas& canvas) {
    Outlined(canvas,
             {{-0.7f, -0.75f},
              {0.7f, -0.75f},
              {0.7f, 0.35f},
              {0.35f, 0.75f},
              {0.15f, 0.75f},
              {0.0f, 0.3f},
              {-0.15f, 0.75f},
              {-0.35f, 0.75f},
              {-0.7f, 0.35f}},
             Color{80, 170, 180, 255}, Color{30, 100, 120, 255});
    // The closing line starts at y = 0.3, the lowest point of the neck opening, and the buttons
    // sit to its right.
    canvas.Fill(C::Grown({{0.0f, 0.3f}, {0.0f, -0.7f}}, 0.03f), Color{20, 60, 80, 255});
    for (float y : {0.05f, -0.3f})
        canvas.Fill(C::Circle({0.15f, y}, 0.06f), Color{250, 220, 120, 255});
}

void Amulet(IconCanvas& canvas) {
    canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.25f}, 0.6f, 0.6f), C::Ellipse({0.0f, 0.25f}, 0.53f, 0.53f)),
                Color{200, 160, 60, 255});
    // The stone's centre is at y = 0.25 - 0.6 = -0.35, the lowest point of the chain's ring. It is
    // painted second so that it hides the chain behind it.
    Disc(canvas, {0.0f, -0.35f}, 0.36f, Color{150, 230, 240, 255}, Color{30, 120, 170, 255});
    canvas.Fill(C::Ellipse({-0.12f, -0.22f}, 0.1f, 0.05f, 30.0f), kShine);
}

void Axe(IconCanvas& canvas) {
    canvas.Fill(C::Grown({{-0.6f, -0.8f}, {0.25f, 0.6f}}, 0.09f), kOutline);
    canvas.Fill(C::Grown({{-0.6f, -0.8f}, {0.25f, 0.6f}}, 0.05f), Color{170, 120, 70, 255});
    // The blade goes over the handle, whose upper end at (0.25, 0.6) lies just inside it.
    Outlined(canvas, {{0.05f, 0.35f}, {0.7f, 0.05f}, {0.8f, 0.55f}, {0.35f, 0.85f}},
             Color{180, 180, 190, 255}, Color{110, 110, 125, 255});
}

// The drawing for every number without a case in PaintInto. The tie overlaps the top of the body
// and its rim, and the tuft starts exactly where the tie ends.
void Sack(IconCanvas& canvas) {
    Outlined(canvas,
             {{-0.6f, -0.75f}, {0.6f, -0.75f}, {0.7f, -0.1f}, {0.3f, 0.45f}, {-0.3f, 0.45f}, {-0.7f, -0.1f}},
             Color{170, 170, 180, 255}, Color{110, 110, 120, 255});
    canvas.Fill(Rect(-0.3f, 0.42f, 0.3f, 0.55f), Color{90, 90, 100, 255});
    canvas.Fill(C::Polygon({{-0.2f, 0.55f}, {0.0f, 0.8f}, {0.2f, 0.55f}}), Color{150, 150, 160, 255});
}

}  // namespace

// Returns the item number for names such as Item_200001, and nothing for a name that has no icon
// here, so the caller can tell the two apart. The default name is checked first, as the part after
// its prefix is not a number and would fail the parsing below.
std::optional<int> InventoryIconPainter::ForSprite(std::string_view spriteName) {
    if (spriteName == "Item_Def")
        return DefaultItem;
    if (!spriteName.starts_with("Item_"))
        return std::nullopt;
    int id = 0;
    const std::string_view digits = spriteName.substr(5);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The second test demands that the digits use up the whole rest, so Item_200001x is refused. A
    // bare Item_ and a number too large for an int fail through the error code.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // These ranges must match the cases in PaintInto. A number added only there is never returned
    // here, and one added only here is drawn as the sack. Numbers in the gaps, such as 100004,
    // give nothing, and so does Item_0, although 0 is the default item.
    const bool known = id == 100003 || (id >= 100005 && id <= 100008) || (id >= 200001 && id <= 200018) ||
                       (id >= 300001 && id <= 300003) || (id >= 400001 && id <= 400004);
    return known ? std::optional<int>(id) : std::nullopt;
}

// Draws the icon into the cell of `size` pixels whose top left corner is at x, y. The cell is not
// cleared first, so whatever it holds stays visible around the icon.
void InventoryIconPainter::PaintInto(engine::Image& image, int x, int y, int size, int item) {
    IconCanvas canvas(image, x, y, size);
    switch (item) {
        case 100003:
            Ticket(canvas);
            break;
        case 100005:
            Gem(canvas, 0.9f, Color{255, 255, 255, 255}, Color{190, 200, 220, 255});
            break;
        // The three green gems differ in scale, 0.6, 0.8 and 1.0, so that they can be told apart
        // by size.
        case 100006:
            Gem(canvas, 0.6f, Color{200, 255, 200, 255}, Color{40, 160, 80, 255});
            break;
        case 100007:
            Gem(canvas, 0.8f, Color{200, 255, 200, 255}, Color{40, 160, 80, 255});
            break;
        case 100008:
            Gem(canvas, 1.0f, Color{220, 255, 160, 255}, Color{60, 170, 40, 255});
            break;
        case 200001:
            Log(canvas);
            break;
        case 200002:
            Rock(canvas, Color{200, 200, 205, 255}, Color{120, 120, 130, 255});
            break;
        case 200003:
            Bundle(canvas, Color{200, 230, 120, 255}, Color{110, 150, 50, 255});
            break;
        case 200004:
            Drop(canvas);
            break;
        case 200005:
            Rock(canvas, Color{150, 130, 120, 255}, Color{80, 70, 70, 255});
            // The specks must follow the rock, which would otherwise cover them.
            canvas.Fill(C::Circle({0.2f, 0.1f}, 0.12f), Color{230, 150, 90, 255});
            canvas.Fill(C::Circle({-0.25f, -0.2f}, 0.09f), Color{230, 150, 90, 255});
            break;
        case 200006:
            Shell(canvas, Color{255, 210, 220, 255}, Color{220, 120, 140, 255});
            break;
        case 200007:
            Wheat(canvas);
            break;
        case 200008:
            Bottle(canvas);
            break;
        case 200009:
            Ball(canvas, Color{255, 250, 240, 255}, Color{210, 200, 190, 255});
            break;
        case 200010:
            Plank(canvas);
            break;
        case 200011:
            Gear(canvas);
            break;
        case 200012:
            Bread(canvas);
            break;
        case 200013:
            Hide(canvas);
            break;
        case 200014:
            Fish(canvas);
            break;
        case 200015:
            Feather(canvas);
            break;
        case 200016:
            Crystal(canvas);
            break;
        case 200017:
            Rope(canvas);
            break;
        case 200018:
            Bowl(canvas, Color{220, 120, 60, 255});
            break;
        case 300001:
            Cup(canvas);
            break;
        case 300002:
            Shell(canvas, Color{255, 240, 150, 255}, Color{230, 170, 40, 255});
            break;
        case 300003:
            Map(canvas);
            break;
        case 400001:
            Spear(canvas);
            break;
        case 400002:
            Vest(canvas);
            break;
        case 400003:
            Amulet(canvas);
            break;
        case 400004:
            Axe(canvas);
            break;
        // Takes the default item and any number not listed above, so a call always draws
        // something.
        default:
            Sack(canvas);
            break;
    }
}

}  // namespace artgen
