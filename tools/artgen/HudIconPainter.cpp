/*
 * Maps sprite names to icons and paints an icon into a square of an image the caller owns.
 * PaintInto lays an IconCanvas over that square and picks a drawing helper, which stacks Fill
 * calls from back to front, so later shapes cover earlier ones. Icons that its switch does not
 * list go on to Terrain, which draws a sign on a round disc. Shapes use a space of about -1 to 1
 * with y pointing up, independent of the pixel size, and nothing is kept between calls.
 */
#include "tools/artgen/HudIconPainter.h"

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
// Partly transparent, so the surface below tints the highlight; it has to be filled after that
// surface.
constexpr Color kShine{255, 255, 255, 150};

// Takes the four edges, not a position and a size. As y points up, bottom is the smaller of the
// two heights.
C::Region Rect(float left, float bottom, float right, float top) {
    return C::Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// A rounded plate: outline, a vertical gradient, a shine line at the top.
void Plate(IconCanvas& canvas, Color light, Color dark) {
    // Widening a plain rectangle is what rounds its corners. The outline reaches 0.94 by 0.69 and
    // the face 0.86 by 0.56, so the rim is thicker above and below than at the sides. The signs
    // put on the plate afterwards have to fit the face.
    canvas.Fill(C::Grown({{-0.8f, -0.55f}, {0.8f, -0.55f}, {0.8f, 0.55f}, {-0.8f, 0.55f}}, 0.14f), kOutline);
    canvas.Fill(C::Grown({{-0.8f, -0.5f}, {0.8f, -0.5f}, {0.8f, 0.5f}, {-0.8f, 0.5f}}, 0.06f),
                C::Linear({0.0f, 0.6f}, light, {0.0f, -0.6f}, dark));
    canvas.Fill(C::Ellipse({0.0f, 0.42f}, 0.66f, 0.05f), kShine);
}

// Both states share the open book; being locked only greys the cover and adds a padlock on top at
// the end.
void Book(IconCanvas& canvas, bool locked) {
    const Color cover = locked ? Color{110, 100, 120, 255} : Color{170, 60, 50, 255};
    canvas.Fill(
        C::Polygon(
            {{-0.9f, -0.6f}, {0.0f, -0.75f}, {0.9f, -0.6f}, {0.9f, 0.65f}, {0.0f, 0.5f}, {-0.9f, 0.65f}}),
        kOutline);
    canvas.Fill(C::Polygon({{-0.82f, -0.52f},
                            {0.0f, -0.66f},
                            {0.82f, -0.52f},
                            {0.82f, 0.58f},
                            {0.0f, 0.44f},
                            {-0.82f, 0.58f}}),
                cover);
    // The pages stop 0.04 short of the middle on either side, and the strip of cover left between
    // them reads as the spine.
    canvas.Fill(C::Polygon({{-0.74f, -0.42f}, {-0.04f, -0.54f}, {-0.04f, 0.5f}, {-0.74f, 0.62f}}),
                Color{250, 244, 226, 255});
    canvas.Fill(C::Polygon({{0.04f, -0.54f}, {0.74f, -0.42f}, {0.74f, 0.62f}, {0.04f, 0.5f}}),
                Color{238, 230, 206, 255});
    for (float y : {0.3f, 0.1f, -0.1f}) {
        canvas.Fill(Rect(-0.62f, y - 0.03f, -0.16f, y + 0.03f), Color{150, 140, 120, 255});
        canvas.Fill(Rect(0.16f, y - 0.03f, 0.62f, y + 0.03f), Color{150, 140, 120, 255});
    }
    if (locked) {
        // The shackle is a whole ring. The lock's body, filled next and reaching up to y 0.02,
        // hides its lower part, so the body must come second and stay wider than the ring.
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.05f}, 0.3f), C::Circle({0.0f, 0.05f}, 0.18f)), kOutline);
        canvas.Fill(Rect(-0.34f, -0.55f, 0.34f, 0.02f), kOutline);
        canvas.Fill(Rect(-0.28f, -0.49f, 0.28f, -0.04f), C::Linear({0.0f, 0.0f}, Color{255, 220, 110, 255},
                                                                   {0.0f, -0.5f}, Color{200, 140, 30, 255}));
        canvas.Fill(C::Circle({0.0f, -0.22f}, 0.07f), kOutline);
    }
}

void Unknown(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.9f),
                C::Radial({-0.3f, 0.3f}, 1.2f, Color{120, 100, 80, 255}, Color{60, 46, 34, 255}));
    // The question mark is put together from a ring, a patch that hides part of the ring's left
    // side, a stem and a dot.
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.25f}, 0.36f), C::Circle({0.0f, 0.25f}, 0.2f)),
                Color{250, 236, 200, 255});
    // This is paint and not a hole: its brown lies about halfway between the two ends of the
    // disc's gradient, so it passes for background. It has to follow the ring, and its colour has
    // to follow any change to that gradient.
    canvas.Fill(Rect(-0.36f, 0.05f, 0.0f, 0.25f), Color{90, 72, 54, 255});
    canvas.Fill(Rect(-0.09f, -0.32f, 0.09f, 0.0f), Color{250, 236, 200, 255});
    canvas.Fill(C::Circle({0.0f, -0.55f}, 0.11f), Color{250, 236, 200, 255});
}

void Crate(IconCanvas& canvas) {
    canvas.Fill(Rect(-0.82f, -0.8f, 0.82f, 0.6f), kOutline);
    canvas.Fill(Rect(-0.74f, -0.72f, 0.74f, 0.52f),
                C::Linear({0.0f, 0.5f}, Color{214, 160, 96, 255}, {0.0f, -0.7f}, Color{150, 96, 50, 255}));
    for (float y : {0.2f, -0.2f})
        canvas.Fill(Rect(-0.74f, y - 0.04f, 0.74f, y + 0.04f), Color{120, 74, 36, 255});
    // A list of just two points widened by an amount becomes a thick line, here the diagonal
    // brace. With 0.06 added, its ends reach 0.72 sideways and so stay within the box's 0.74.
    canvas.Fill(C::Grown({{-0.66f, -0.64f}, {0.66f, 0.44f}}, 0.06f), Color{120, 74, 36, 255});
    // The lid comes last and is wider than the box, so it covers the upper edge of the body and
    // its outline.
    canvas.Fill(Rect(-0.9f, 0.52f, 0.9f, 0.7f), Color{100, 60, 30, 255});
}

void LevelStar(IconCanvas& canvas) {
    std::vector<P> star;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = i % 2 == 0 ? 0.95f : 0.45f;
        // Lowering the star by 0.05 makes room for the outline: the top tip lands at 0.90 and
        // reaches 0.97 once widened by 0.07, where it would otherwise pass 1. Odd points use the
        // inner radius, and the first point faces straight up.
        star.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.05f});
    }
    canvas.Fill(C::Grown(star, 0.07f), kOutline);
    canvas.Fill(C::Polygon(star),
                C::Linear({-0.5f, 0.7f}, Color{255, 240, 150, 255}, {0.5f, -0.8f}, Color{230, 150, 20, 255}));
    canvas.Fill(C::Ellipse({-0.22f, 0.25f}, 0.2f, 0.07f, 30.0f), kShine);
}

// The given point is the centre of the face, and every offset and radius is multiplied by the
// scale, so a head keeps its proportions at any size. Shoulders come first so that the face's
// outline overlaps them.
void Head(IconCanvas& canvas, P at, float scale, Color shirt, Color hair) {
    canvas.Fill(C::Ellipse({at.x, at.y - 0.55f * scale}, 0.5f * scale, 0.36f * scale), kOutline);
    canvas.Fill(C::Ellipse({at.x, at.y - 0.56f * scale}, 0.44f * scale, 0.3f * scale), shirt);
    canvas.Fill(C::Circle(at, 0.36f * scale), kOutline);
    canvas.Fill(C::Circle(at, 0.3f * scale), Color{250, 214, 180, 255});
    // The hair covers from 0.04 to 0.36 above the centre, in units of the scale. The eyes reach up
    // to 0.04, so they stay just clear of it.
    canvas.Fill(C::Ellipse({at.x, at.y + 0.2f * scale}, 0.32f * scale, 0.16f * scale), hair);
    canvas.Fill(C::Circle({at.x - 0.1f * scale, at.y}, 0.04f * scale), kOutline);
    canvas.Fill(C::Circle({at.x + 0.1f * scale, at.y}, 0.04f * scale), kOutline);
}

void Hammer(IconCanvas& canvas) {
    canvas.Fill(C::Grown({{-0.6f, -0.75f}, {0.3f, 0.35f}}, 0.14f), kOutline);
    canvas.Fill(C::Grown({{-0.6f, -0.75f}, {0.3f, 0.35f}}, 0.08f), Color{170, 110, 60, 255});
    // The hammer's head follows the handle because it has to cover the handle's upper end, which
    // lies inside this shape.
    canvas.Fill(C::Polygon({{-0.05f, 0.55f}, {0.35f, 0.9f}, {0.85f, 0.35f}, {0.45f, 0.0f}}), kOutline);
    canvas.Fill(C::Polygon({{0.02f, 0.55f}, {0.35f, 0.82f}, {0.77f, 0.36f}, {0.45f, 0.08f}}),
                C::Linear({0.1f, 0.8f}, Color{220, 226, 236, 255}, {0.7f, 0.1f}, Color{120, 128, 146, 255}));
}

void Scroll(IconCanvas& canvas) {
    canvas.Fill(Rect(-0.62f, -0.8f, 0.62f, 0.8f), kOutline);
    canvas.Fill(Rect(-0.55f, -0.72f, 0.55f, 0.72f), Color{248, 236, 200, 255});
    // The rollers are centred on the short edges of the sheet and painted over them, which hides
    // the straight cuts of paper and outline.
    canvas.Fill(C::Ellipse({0.0f, 0.8f}, 0.74f, 0.13f), Color{190, 140, 80, 255});
    canvas.Fill(C::Ellipse({0.0f, -0.8f}, 0.74f, 0.13f), Color{190, 140, 80, 255});
    for (float y : {0.4f, 0.15f, -0.1f})
        canvas.Fill(Rect(-0.4f, y - 0.04f, 0.35f, y + 0.04f), Color{160, 140, 110, 255});
    canvas.Fill(C::Grown({{-0.3f, -0.42f}, {-0.1f, -0.6f}, {0.35f, -0.2f}}, 0.09f), Color{40, 160, 70, 255});
}

void Chest(IconCanvas& canvas, float scale = 1.0f) {
    // Every coordinate and every radius has to pass through this helper; a bare number would keep
    // its full size when the chest is drawn small. Scaling is about the origin, so the chest stays
    // centred.
    auto s = [scale](float v) { return v * scale; };
    canvas.Fill(Rect(s(-0.85f), s(-0.75f), s(0.85f), s(0.2f)), kOutline);
    // The lid is a full ellipse reaching down to -0.3 before scaling. The front panel filled later
    // covers its lower half, so only the dome above 0.2 remains visible.
    canvas.Fill(C::Ellipse({0.0f, s(0.2f)}, s(0.85f), s(0.5f)), kOutline);
    canvas.Fill(C::Ellipse({0.0f, s(0.2f)}, s(0.77f), s(0.42f)), Color{170, 90, 40, 255});
    canvas.Fill(
        Rect(s(-0.77f), s(-0.67f), s(0.77f), s(0.2f)),
        C::Linear({0.0f, s(0.2f)}, Color{200, 120, 60, 255}, {0.0f, s(-0.7f)}, Color{130, 64, 26, 255}));
    // The metal band lies across the seam at 0.2 where the lid meets the front.
    canvas.Fill(Rect(s(-0.85f), s(0.12f), s(0.85f), s(0.26f)), Color{250, 200, 60, 255});
    canvas.Fill(Rect(s(-0.14f), s(-0.3f), s(0.14f), s(0.2f)), Color{250, 200, 60, 255});
    canvas.Fill(C::Circle({0.0f, s(-0.08f)}, s(0.06f)), kOutline);
}

void House(IconCanvas& canvas) {
    canvas.Fill(C::Polygon({{-0.95f, 0.05f}, {0.0f, 0.9f}, {0.95f, 0.05f}}), kOutline);
    canvas.Fill(C::Polygon({{-0.8f, 0.08f}, {0.0f, 0.78f}, {0.8f, 0.08f}}), Color{200, 70, 60, 255});
    // The walls are filled after the roof so that they overlap its lower edge and leave no gap
    // between the two.
    canvas.Fill(Rect(-0.66f, -0.82f, 0.66f, 0.1f), kOutline);
    canvas.Fill(Rect(-0.58f, -0.74f, 0.58f, 0.08f), Color{248, 232, 200, 255});
    canvas.Fill(Rect(-0.16f, -0.74f, 0.16f, -0.2f), Color{150, 92, 52, 255});
    canvas.Fill(Rect(0.26f, -0.35f, 0.48f, -0.12f), Color{120, 190, 240, 255});
}

// A check mark: a short stroke down and a long one up.
C::Region TickStroke(float width) {
    // The two strokes share the point (-0.08, -0.26), so the bend is closed at any width. The
    // width is added on each side of the line, which makes a stroke twice as thick as the number
    // given.
    const C::Region down = C::Grown({{-0.34f, 0.0f}, {-0.08f, -0.26f}}, width);
    const C::Region up = C::Grown({{-0.08f, -0.26f}, {0.38f, 0.26f}}, width);
    // The regions are captured by value because the returned function outlives this call's local
    // variables.
    return [down, up](IconPoint p) { return down(p) || up(p); };
}

// A bold plus: the two bars together, outlined.
void Plus(IconCanvas& canvas) {
    const C::Region across = Rect(-0.7f, -0.2f, 0.7f, 0.2f);
    const C::Region up = Rect(-0.2f, -0.7f, 0.2f, 0.7f);
    const C::Region plus = [across, up](IconPoint p) { return across(p) || up(p); };
    // A point belongs to the outline if it, or one of its eight neighbours 0.1 away, lies in the
    // plus. (0.78, 0) counts because (0.68, 0) is inside, while (0.85, 0) does not, since even
    // 0.75 is past the bar's end at 0.7. Testing so few offsets leaves no gaps because the bars,
    // 0.4 thick, are much wider than the step, and the corners stay square.
    const C::Region outline = [plus](IconPoint p) {
        for (float dx : {-0.1f, 0.0f, 0.1f})
            for (float dy : {-0.1f, 0.0f, 0.1f})
                if (plus({p.x + dx, p.y + dy}))
                    return true;
        return false;
    };
    canvas.Fill(outline, kOutline);
    canvas.Fill(plus, C::Linear({0.0f, 0.7f}, kWhite, {0.0f, -0.7f}, Color{220, 236, 220, 255}));
}

// A round seal of a search point's outcome: green with a tick when cleared, red with a cross when failed.
void Seal(IconCanvas& canvas, bool cleared) {
    const Color light = cleared ? Color{130, 230, 120, 255} : Color{250, 120, 110, 255};
    const Color dark = cleared ? Color{40, 150, 60, 255} : Color{190, 40, 40, 255};
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.95f), kOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.84f), C::Linear({0.0f, 0.84f}, light, {0.0f, -0.84f}, dark));
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.66f), C::Circle({0.0f, 0.0f}, 0.58f)),
                Color{255, 255, 255, 150});
    if (cleared) {
        // The same stroke drawn wide in the outline colour and then narrow in white leaves a dark
        // rim of 0.07.
        canvas.Fill(TickStroke(0.17f), kOutline);
        canvas.Fill(TickStroke(0.1f), kWhite);
    } else {
        // Both dark bars are finished before either white one starts. In a single loop the second
        // bar's outline would cut across the first white bar where they cross. A turn of 1 gives
        // the rising diagonal and -1 the falling one.
        for (float turn : {1.0f, -1.0f}) {
            const std::vector<IconPoint> bar{{-0.3f, -0.3f * turn}, {0.3f, 0.3f * turn}};
            canvas.Fill(C::Grown(bar, 0.17f), kOutline);
        }
        for (float turn : {1.0f, -1.0f}) {
            const std::vector<IconPoint> bar{{-0.3f, -0.3f * turn}, {0.3f, 0.3f * turn}};
            canvas.Fill(C::Grown(bar, 0.1f), kWhite);
        }
    }
}

void Arrows(IconCanvas& canvas) {
    // The triangle cuts the ring open from about 11 to 45 degrees. It starts at the centre and
    // extends to x 1, well past the ring's outer radius of 0.72, so the gap goes right through the
    // band.
    canvas.Fill(C::Minus(C::Minus(C::Circle({0.0f, 0.0f}, 0.72f), C::Circle({0.0f, 0.0f}, 0.46f)),
                         C::Polygon({{0.0f, 0.0f}, {1.0f, 0.2f}, {1.0f, 1.0f}})),
                kWhite);
    // The arrowhead sits on the end of the ring at 45 degrees, so moving the gap means moving
    // these points too.
    canvas.Fill(C::Polygon({{0.4f, 0.78f}, {0.98f, 0.56f}, {0.5f, 0.18f}}), kWhite);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.14f), Color{255, 236, 150, 255});
}

void Hourglass(IconCanvas& canvas) {
    // The outline runs round both bulbs in one polygon, pinched to a waist 0.08 wide at y 0. It
    // has no dark rim of its own and relies on the plate painted before it for contrast.
    canvas.Fill(
        C::Polygon(
            {{-0.3f, 0.36f}, {0.3f, 0.36f}, {0.04f, 0.0f}, {0.3f, -0.36f}, {-0.3f, -0.36f}, {-0.04f, 0.0f}}),
        Color{230, 230, 236, 255});
    canvas.Fill(C::Polygon({{-0.18f, -0.3f}, {0.18f, -0.3f}, {0.0f, -0.12f}}), Color{230, 200, 120, 255});
}

void Tick(IconCanvas& canvas, Color color) {
    canvas.Fill(TickStroke(0.1f), color);
}

void Gift(IconCanvas& canvas) {
    canvas.Fill(Rect(-0.3f, -0.34f, 0.3f, 0.14f), Color{240, 70, 80, 255});
    canvas.Fill(Rect(-0.36f, 0.1f, 0.36f, 0.26f), Color{250, 100, 110, 255});
    // The ribbon comes after box and lid because it runs over both; the two loops of the bow are
    // the same ellipse tilted by opposite angles.
    canvas.Fill(Rect(-0.06f, -0.34f, 0.06f, 0.26f), Color{255, 220, 90, 255});
    canvas.Fill(C::Ellipse({-0.12f, 0.34f}, 0.12f, 0.07f, 20.0f), Color{255, 220, 90, 255});
    canvas.Fill(C::Ellipse({0.12f, 0.34f}, 0.12f, 0.07f, -20.0f), Color{255, 220, 90, 255});
}

// A round terrain mark: a ring in the terrain's colour around its sign.
void TerrainDisc(IconCanvas& canvas, Color ring, Color inside) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.95f), kOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.87f), ring);
    // The gradient ends in the ring's own colour, so the inner disc blends into the rim. Signs
    // drawn afterwards should keep within its radius of 0.72.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.72f), C::Radial({-0.2f, 0.3f}, 1.0f, inside, ring));
}

// Each case paints the disc first and its sign on top. The icon is not checked for being a terrain
// mark, as the default case accepts whatever is left.
void Terrain(IconCanvas& canvas, HudIcon icon) {
    switch (icon) {
        case HudIcon::TypeGround:
            TerrainDisc(canvas, Color{120, 170, 70, 255}, Color{200, 236, 150, 255});
            canvas.Fill(
                C::Polygon({{-0.6f, -0.35f}, {-0.15f, 0.35f}, {0.1f, 0.0f}, {0.3f, 0.25f}, {0.65f, -0.35f}}),
                Color{90, 130, 50, 255});
            break;
        case HudIcon::TypeWater:
            TerrainDisc(canvas, Color{40, 120, 210, 255}, Color{170, 220, 250, 255});
            for (float y : {0.15f, -0.2f})
                canvas.Fill(
                    C::Minus(C::Ellipse({0.0f, y}, 0.55f, 0.16f), C::Ellipse({0.0f, y - 0.08f}, 0.5f, 0.14f)),
                    kWhite);
            break;
        case HudIcon::TypeSky:
            TerrainDisc(canvas, Color{110, 180, 240, 255}, Color{220, 240, 255, 255});
            // Joining the three puffs into one region lets a single fill paint the whole cloud.
            canvas.Fill(C::Both(C::Both(C::Circle({-0.25f, -0.05f}, 0.25f), C::Circle({0.1f, 0.08f}, 0.32f)),
                                C::Ellipse({0.0f, -0.15f}, 0.55f, 0.16f)),
                        kWhite);
            break;
        case HudIcon::TypeLegend:
            TerrainDisc(canvas, Color{150, 80, 200, 255}, Color{230, 200, 255, 255});
            canvas.Fill(
                C::Polygon({{-0.4f, 0.05f}, {-0.25f, 0.4f}, {0.0f, 0.15f}, {0.25f, 0.4f}, {0.4f, 0.05f}}),
                Color{250, 210, 60, 255});
            // The gem's flat top is 0.1 below the crown's base, so a strip of the disc keeps the
            // two apart.
            canvas.Fill(C::Polygon({{-0.3f, -0.05f}, {0.3f, -0.05f}, {0.0f, -0.5f}}),
                        Color{120, 220, 240, 255});
            break;
        // The braces confine cog to this case. Without them the later labels would jump past its
        // initialisation, which C++ does not allow.
        case HudIcon::TypeMachine: {
            TerrainDisc(canvas, Color{120, 128, 146, 255}, Color{220, 224, 232, 255});
            std::vector<P> cog;
            for (int i = 0; i < 16; ++i) {
                const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 8.0f;
                // 16 points 22.5 degrees apart, alternating between two radii, give eight pointed
                // teeth.
                const float radius = i % 2 == 0 ? 0.55f : 0.42f;
                cog.push_back({radius * std::cos(angle), radius * std::sin(angle)});
            }
            // The hub is subtracted rather than painted, so the disc's gradient shows through it.
            canvas.Fill(C::Minus(C::Polygon(cog), C::Circle({0.0f, 0.0f}, 0.18f)), Color{70, 76, 92, 255});
            break;
        }
        case HudIcon::TypePlant:
            TerrainDisc(canvas, Color{40, 150, 80, 255}, Color{180, 240, 190, 255});
            canvas.Fill(C::Ellipse({0.05f, 0.05f}, 0.5f, 0.24f, 40.0f), Color{30, 120, 60, 255});
            canvas.Fill(C::Grown({{-0.4f, -0.45f}, {0.2f, 0.25f}}, 0.04f), Color{20, 80, 40, 255});
            break;
        case HudIcon::TypeOre:
            TerrainDisc(canvas, Color{150, 110, 80, 255}, Color{230, 210, 190, 255});
            canvas.Fill(
                C::Polygon({{-0.5f, -0.35f}, {-0.35f, 0.2f}, {0.05f, 0.45f}, {0.5f, 0.15f}, {0.45f, -0.35f}}),
                Color{100, 90, 90, 255});
            canvas.Fill(C::Polygon({{-0.1f, 0.1f}, {0.05f, 0.3f}, {0.2f, 0.1f}, {0.05f, -0.05f}}),
                        Color{140, 230, 250, 255});
            break;
        // TypeTreasure ends up here, and so would an icon added to the enum without a case in
        // either switch: it would come out as the gold chest mark rather than raise an error.
        default:
            TerrainDisc(canvas, Color{220, 170, 50, 255}, Color{255, 240, 190, 255});
            // At half size the chest's corners lie about 0.57 from the centre, inside the inner
            // disc's 0.72.
            Chest(canvas, 0.5f);
            break;
    }
}

}  // namespace

// Compares the whole name with a fixed table, minding upper and lower case, so "Icon_Home" is
// found while "icon_home" and "Home" yield nothing. Callers have to handle the empty result before
// calling PaintInto.
std::optional<HudIcon> HudIconPainter::ForSprite(std::string_view spriteName) {
    struct Named {
        std::string_view name;
        HudIcon icon;
    };
    // The table and the enum are kept in step by hand: an icon without a row here can still be
    // painted but cannot be reached by name. "Icon_Treasure" and "TypeTreasure" are separate
    // entries, the first a full-size chest and the second a small one on a disc.
    static constexpr Named names[] = {
        {"Icon_StoryBook", HudIcon::StoryBook},
        {"Icon_StoryLock", HudIcon::StoryLock},
        {"Icon_Unknown", HudIcon::Unknown},
        {"Icon_Storage", HudIcon::Storage},
        {"Icon_Level", HudIcon::Level},
        {"Icon_Characters", HudIcon::Characters},
        {"Icon_Work", HudIcon::Work},
        {"Icon_Missions", HudIcon::Missions},
        {"Icon_Treasure", HudIcon::Treasure},
        {"Icon_Home", HudIcon::Home},
        {"Icon_Add", HudIcon::Add},
        {"Icon_Reset", HudIcon::Reset},
        {"Tag_Cleared", HudIcon::TagCleared},
        {"Tag_Failed", HudIcon::TagFailed},
        {"Claim_Progress", HudIcon::ClaimProgress},
        {"Claim_Ready", HudIcon::ClaimReady},
        {"Claim_Done", HudIcon::ClaimDone},
        {"TypeGround", HudIcon::TypeGround},
        {"TypeWater", HudIcon::TypeWater},
        {"TypeSky", HudIcon::TypeSky},
        {"TypeLegend", HudIcon::TypeLegend},
        {"TypeMachine", HudIcon::TypeMachine},
        {"TypePlant", HudIcon::TypePlant},
        {"TypeOre", HudIcon::TypeOre},
        {"TypeTreasure", HudIcon::TypeTreasure},
    };
    // A linear search suffices for 25 short entries, and the first match wins if a name were
    // listed twice.
    for (const Named& named : names) {
        if (named.name == spriteName)
            return named.icon;
    }
    return std::nullopt;
}

// The position and size select the square of the image that the icon fills, so several icons can
// share one image. The image is changed in place and nothing is returned.
void HudIconPainter::PaintInto(engine::Image& image, int x, int y, int size, HudIcon icon) {
    IconCanvas canvas(image, x, y, size);
    switch (icon) {
        case HudIcon::StoryBook:
            Book(canvas, false);
            break;
        case HudIcon::StoryLock:
            Book(canvas, true);
            break;
        case HudIcon::Unknown:
            Unknown(canvas);
            break;
        case HudIcon::Storage:
            Crate(canvas);
            break;
        case HudIcon::Level:
            LevelStar(canvas);
            break;
        case HudIcon::Characters:
            // The larger, lower figure is painted second, so its shoulders overlap the first one
            // and it appears to stand in front.
            Head(canvas, {-0.35f, 0.15f}, 0.85f, Color{60, 130, 210, 255}, Color{90, 60, 40, 255});
            Head(canvas, {0.35f, 0.05f}, 1.0f, Color{220, 110, 60, 255}, Color{40, 36, 40, 255});
            break;
        case HudIcon::Work:
            Hammer(canvas);
            break;
        case HudIcon::Missions:
            Scroll(canvas);
            break;
        case HudIcon::Treasure:
            Chest(canvas);
            break;
        case HudIcon::Home:
            House(canvas);
            break;
        case HudIcon::Add:
            Plus(canvas);
            break;
        case HudIcon::TagCleared:
            Seal(canvas, true);
            break;
        case HudIcon::TagFailed:
            Seal(canvas, false);
            break;
        case HudIcon::Reset:
            Arrows(canvas);
            break;
        case HudIcon::ClaimProgress:
            // Each claim icon lays down its plate before the sign, because the plate would
            // otherwise cover it.
            Plate(canvas, Color{150, 156, 170, 255}, Color{90, 96, 110, 255});
            Hourglass(canvas);
            break;
        case HudIcon::ClaimReady:
            // The glow has to come before the plate. It reaches 0.98 by 0.74 against the plate's
            // 0.94 by 0.69, so only a thin halo shows along the middle of each side.
            canvas.Fill(C::Ellipse({0.0f, 0.0f}, 0.98f, 0.74f), Color{255, 230, 120, 120});
            Plate(canvas, Color{255, 200, 80, 255}, Color{220, 120, 30, 255});
            Gift(canvas);
            break;
        case HudIcon::ClaimDone:
            Plate(canvas, Color{120, 200, 130, 255}, Color{50, 130, 70, 255});
            Tick(canvas, kWhite);
            break;
        // The eight terrain marks are left to Terrain, which has a default of its own, so no enum
        // value leaves the square without a picture.
        default:
            Terrain(canvas, icon);
            break;
    }
}

}  // namespace artgen
