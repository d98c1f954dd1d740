/*
 * Turns a sprite name into an item id and draws that item's icon from flat shapes and gradients.
 * ForSprite decides which names belong here, and PaintInto wraps the target square in a canvas and
 * hands it to one function per picture, by switch or by table. The ids accepted by the first must
 * match those drawn by the second. Coordinates are centred on the cell with y pointing up, and
 * nearly everything stays within -1 to 1. Later fills cover earlier ones, so the order inside a
 * picture is shadow, dark outline, body, details. The helpers from Solid to Shine give the
 * material pictures their common look.
 */
#include "tools/artgen/ItemIconPainter.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

// The border colour of the ticket, pebble, gear, tea and spear; the other pictures use kInk or
// kPropOutline, or a dark green for the gems.
constexpr Color kOutline{34, 22, 18, 255};
constexpr Color kGlint{255, 255, 255, 200};

// Corners run anticlockwise from the bottom left. They come back as plain points, not a region, so
// that a caller can still turn or grow them before filling.
std::vector<P> Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// A ticket tilted a little, notched on both short sides, with a torn-off stub and a fast-forward mark.
void SkipTicket(IconCanvas& canvas) {
    const Color paper{246, 150, 52, 255};
    const float turn = 0.26f;
    const float cs = std::cos(turn);
    const float sn = std::sin(turn);
    // Turns a point about the cell's centre. The ticket is laid out upright, with its long side
    // along x, and each point passes through here, so the tilt can be changed in one place, apart
    // from the glint's own angle.
    auto at = [&](float x, float y) { return P{x * cs - y * sn, x * sn + y * cs}; };
    // Takes its points by value because it overwrites them with their turned positions; the
    // caller's list stays as it was.
    auto turned = [&](std::vector<P> points) {
        for (P& p : points)
            p = at(p.x, p.y);
        return points;
    };
    // Both notches are cut from the body only. The outline filled below comes from the whole
    // rectangle, so it shows through the cuts and makes them dark.
    const C::Region body = C::Minus(
        C::Minus(C::Polygon(turned(Box(-0.86f, -0.46f, 0.86f, 0.46f))), C::Circle(at(-0.86f, 0.0f), 0.16f)),
        C::Circle(at(0.86f, 0.0f), 0.16f));
    canvas.Fill(C::Shifted(body, {0.04f, -0.05f}), Color{0, 0, 0, 90});
    canvas.Fill(C::Grown(turned(Box(-0.86f, -0.46f, 0.86f, 0.46f)), 0.05f), kOutline);
    canvas.Fill(body, C::Linear({0.0f, 0.5f}, Lighter(paper, 30), {0.0f, -0.5f}, Darker(paper, 15)));
    canvas.Fill(C::Circle(at(-0.86f, 0.0f), 0.11f), kOutline);
    canvas.Fill(C::Circle(at(0.86f, 0.0f), 0.11f), kOutline);
    // The perforation before the stub.
    for (float y = -0.38f; y <= 0.39f; y += 0.13f)
        canvas.Fill(C::Circle(at(0.42f, y), 0.035f), Darker(paper, 40));
    // An inner border and the fast-forward mark.
    const Color ink{120, 50, 12, 255};
    // A frame 0.04 thick, made by subtracting a smaller box from a larger one. It ends at x = 0.3,
    // short of the perforation at 0.42, which leaves the stub free for its own small arrow.
    canvas.Fill(C::Minus(C::Polygon(turned(Box(-0.7f, -0.34f, 0.3f, 0.34f))),
                         C::Polygon(turned(Box(-0.66f, -0.3f, 0.26f, 0.3f)))),
                ink);
    // The two arrows touch: the first runs from -0.56 to a tip at -0.24, and the second has its
    // back edge at -0.24 and its tip at 0.08.
    for (float dx : {-0.44f, -0.12f})
        canvas.Fill(C::Polygon(turned({{dx - 0.12f, -0.2f}, {dx + 0.2f, 0.0f}, {dx - 0.12f, 0.2f}})), ink);
    canvas.Fill(C::Polygon(turned({{0.58f, -0.16f}, {0.7f, 0.0f}, {0.58f, 0.16f}})), ink);
    // An ellipse takes its tilt in degrees, while the ticket turns in radians: 0.26 radians is
    // about 15 degrees, so a change to one needs the same change to the other.
    canvas.Fill(C::Ellipse(at(-0.5f, 0.38f), 0.22f, 0.04f, 15.0f), kGlint);
}

// A smooth white pebble with a grey shadow below and a glint.
void WhiteStone(IconCanvas& canvas) {
    canvas.Fill(C::Ellipse({0.04f, -0.62f}, 0.7f, 0.14f), Color{0, 0, 0, 80});
    canvas.Fill(C::Ellipse({0.0f, -0.06f}, 0.76f, 0.56f, 12.0f), kOutline);
    // The gradient's centre lies up and left of the pebble's own, so the light seems to come from
    // there and the lower right edge falls into grey. The dark ellipse before it is 0.06 larger in
    // both radii, which leaves an even border.
    canvas.Fill(C::Ellipse({0.0f, -0.06f}, 0.7f, 0.5f, 12.0f),
                C::Radial({-0.22f, 0.16f}, 0.95f, Color{255, 255, 252, 255}, Color{150, 156, 170, 255}));
    canvas.Fill(C::Ellipse({0.2f, -0.22f}, 0.2f, 0.1f, 12.0f), Color{200, 204, 214, 160});
    canvas.Fill(C::Ellipse({-0.3f, 0.18f}, 0.18f, 0.08f, 20.0f), kGlint);
    canvas.Fill(C::Polygon(C::Star({0.5f, 0.46f}, 0.18f, 0.06f)), kGlint);
}

// A six-sided green crystal standing at `base`, `height` tall.
void Crystal(IconCanvas& canvas, P base, float width, float height, float lean) {
    const Color green{70, 200, 110, 255};
    const float half = width / 2.0f;
    // The lean moves the tip by its full amount, the shoulders by 0.7 of it and the foot not at
    // all. With base (-0.38, -0.72), width 0.5, height 0.92 and lean -0.2, the tip is at (-0.58,
    // 0.2) and the left shoulder at about (-0.77, -0.06).
    const P top{base.x + lean, base.y + height};
    // The order matters, as the two facets below pick corners by index: 0 and 1 are the foot, 2
    // the right shoulder, 3 the tip and 4 the left shoulder.
    const std::vector<P> outline{{base.x - half * 0.6f, base.y},
                                 {base.x + half * 0.6f, base.y},
                                 {base.x + half + lean * 0.7f, base.y + height * 0.72f},
                                 top,
                                 {base.x - half + lean * 0.7f, base.y + height * 0.72f}};
    canvas.Fill(C::Grown(outline, 0.05f), Color{14, 60, 30, 255});
    // The light left facet and the dark right one share the edge from the foot to the tip. That
    // edge starts half the lean away from the base point, so the ridge follows a leaning crystal.
    canvas.Fill(C::Polygon({outline[0], {base.x + lean * 0.5f, base.y}, {top.x, top.y}, outline[4]}),
                C::Linear({base.x - half, 0.0f}, Lighter(green, 45), {base.x, 0.0f}, Lighter(green, 10)));
    canvas.Fill(C::Polygon({{base.x + lean * 0.5f, base.y}, outline[1], outline[2], top}),
                C::Linear({base.x, 0.0f}, green, {base.x + half, 0.0f}, Darker(green, 35)));
    canvas.Fill(C::Grown({{base.x - half * 0.3f + lean * 0.3f, base.y + height * 0.3f},
                          {base.x - half * 0.3f + lean * 0.7f, base.y + height * 0.64f}},
                         0.025f),
                kGlint);
}

// One and two both give a single crystal, the second larger; other counts give the group of three.
// PaintInto passes 1 to 3.
void ExpGems(IconCanvas& canvas, int count) {
    // The glow fades to zero alpha at 0.9, the same radius as the circle it fills, so no rim
    // shows.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.9f),
                C::Radial({0.0f, 0.0f}, 0.9f, Color{140, 255, 170, 110}, Color{140, 255, 170, 0}));
    canvas.Fill(C::Ellipse({0.0f, -0.72f}, 0.6f, 0.12f), Color{0, 0, 0, 70});
    if (count == 1) {
        Crystal(canvas, {0.0f, -0.72f}, 0.62f, 1.1f, 0.04f);
    } else if (count == 2) {
        Crystal(canvas, {0.0f, -0.74f}, 0.84f, 1.5f, 0.04f);
    } else {
        // The side crystals lean outwards and come first, so that the tall middle one overlaps
        // their inner edges.
        Crystal(canvas, {-0.38f, -0.72f}, 0.5f, 0.92f, -0.2f);
        Crystal(canvas, {0.4f, -0.72f}, 0.5f, 0.86f, 0.22f);
        Crystal(canvas, {0.0f, -0.76f}, 0.7f, 1.5f, 0.02f);
    }
    canvas.Fill(C::Polygon(C::Star({0.52f, 0.6f}, 0.18f, 0.06f)), kGlint);
}

// An iron gear of ten teeth with a hole in the middle.
void Gear(IconCanvas& canvas) {
    const int teeth = 10;
    std::vector<P> rim;
    for (int i = 0; i < teeth * 4; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f * 2.0f / (teeth * 4) + 0.1f;
        // Four points make one tooth: root, tip, tip, root. Ten teeth give 40 points, 9 degrees
        // apart; points 1 and 2 lie at 0.86, points 3 and 4 at 0.66, and then the next tooth
        // rises.
        const float radius = (i % 4 == 1 || i % 4 == 2) ? 0.86f : 0.66f;
        rim.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const Color iron{150, 160, 176, 255};
    canvas.Fill(C::Shifted(C::Polygon(rim), {0.05f, -0.06f}), Color{0, 0, 0, 90});
    // The outline's hole has radius 0.2 and the iron's 0.26, so a dark ring 0.06 wide stays
    // visible inside the gear.
    canvas.Fill(C::Minus(C::Grown(rim, 0.05f), C::Circle({0.0f, 0.0f}, 0.2f)), kOutline);
    canvas.Fill(C::Minus(C::Polygon(rim), C::Circle({0.0f, 0.0f}, 0.26f)),
                C::Linear({-0.7f, 0.7f}, Lighter(iron, 40), {0.7f, -0.7f}, Darker(iron, 35)));
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.5f), C::Circle({0.0f, 0.0f}, 0.42f)), Darker(iron, 30));
    for (int i = 0; i < 4; ++i) {
        // The quarter turns start at 0.78 radians, about 45 degrees, which puts the four dots on
        // the diagonals. At 0.34 from the centre they fit between the hole's edge at 0.26 and the
        // groove that begins at 0.42.
        const float angle = static_cast<float>(i) * 3.14159265f / 2.0f + 0.78f;
        canvas.Fill(C::Circle({0.34f * std::cos(angle), 0.34f * std::sin(angle)}, 0.045f), Darker(iron, 45));
    }
    canvas.Fill(C::Ellipse({-0.36f, 0.44f}, 0.2f, 0.06f, 40.0f), kGlint);
}

// A round cup of green tea on its saucer, steam rising, a tea leaf beside it.
void Tea(IconCanvas& canvas) {
    const Color clay{236, 226, 206, 255};
    canvas.Fill(C::Ellipse({0.0f, -0.62f}, 0.86f, 0.2f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, -0.62f}, 0.8f, 0.15f), Darker(clay, 12));
    // The handle, then the cup.
    canvas.Fill(C::Minus(C::Circle({0.56f, -0.02f}, 0.26f), C::Circle({0.56f, -0.02f}, 0.14f)), kOutline);
    canvas.Fill(C::Minus(C::Circle({0.56f, -0.02f}, 0.21f), C::Circle({0.56f, -0.02f}, 0.14f)), clay);
    // A circle with its top cut off: the box removes what lies above y = 0.2 and reaches past the
    // circle's top at 0.78. The flat cut is the cup's rim, and the same region later clips the
    // painted band to the curved sides.
    const C::Region bowl =
        C::Minus(C::Circle({0.0f, 0.16f}, 0.62f), C::Polygon(Box(-1.0f, 0.2f, 1.0f, 1.0f)));
    // The bowl's outline is a copy moved down, not a grown one, so it shows only below. The strip
    // that follows adds the dark edge at the rim and its two ends.
    canvas.Fill(C::Shifted(bowl, {0.0f, -0.05f}), kOutline);
    canvas.Fill(C::Grown(Box(-0.62f, 0.16f, 0.62f, 0.2f), 0.04f), kOutline);
    canvas.Fill(bowl, C::Linear({-0.6f, 0.0f}, Lighter(clay, 40), {0.6f, 0.0f}, Darker(clay, 22)));
    // A green band painted round the cup.
    canvas.Fill(C::Both(bowl, C::Polygon(Box(-1.0f, -0.2f, 1.0f, -0.1f))), Color{110, 160, 90, 255});
    // The tea's surface lies over the flat cut of the bowl and turns it into a round opening, so
    // it has to come after the cup's body.
    canvas.Fill(C::Ellipse({0.0f, 0.18f}, 0.6f, 0.12f), kOutline);
    canvas.Fill(C::Ellipse({0.0f, 0.18f}, 0.55f, 0.09f),
                C::Linear({-0.5f, 0.0f}, Color{150, 200, 80, 255}, {0.5f, 0.0f}, Color{96, 150, 50, 255}));
    // Steam.
    for (float dx : {-0.2f, 0.14f}) {
        // Four points give three short strokes, each filled on its own; the loop stops one point
        // early because a stroke also needs the next point.
        const P wisp[] = {{dx, 0.34f}, {dx + 0.08f, 0.5f}, {dx - 0.02f, 0.66f}, {dx + 0.06f, 0.84f}};
        for (size_t i = 0; i + 1 < std::size(wisp); ++i)
            canvas.Fill(C::Grown({wisp[i], wisp[i + 1]}, 0.035f), Color{255, 255, 255, 150});
    }
    // A leaf.
    const Color leaf{80, 170, 70, 255};
    canvas.Fill(C::Ellipse({-0.62f, 0.5f}, 0.26f, 0.12f, 35.0f), Darker(leaf, 50));
    canvas.Fill(C::Ellipse({-0.62f, 0.5f}, 0.22f, 0.09f, 35.0f), leaf);
    canvas.Fill(C::Grown({{-0.8f, 0.37f}, {-0.46f, 0.62f}}, 0.012f), Darker(leaf, 35));
}

// A spear lying from bottom left to top right: a driftwood shaft, a grey stone head bound with cord.
void Spear(IconCanvas& canvas) {
    const Color wood{176, 140, 98, 255};
    canvas.Fill(C::Grown({{-0.8f, -0.8f}, {0.34f, 0.34f}}, 0.1f), kOutline);
    // The gradient runs across the shaft, not along it: its ends lie on either side of the
    // diagonal, so the upper left side is light for the whole length.
    canvas.Fill(C::Grown({{-0.8f, -0.8f}, {0.34f, 0.34f}}, 0.065f),
                C::Linear({-0.1f, 0.1f}, Lighter(wood, 30), {0.1f, -0.1f}, Darker(wood, 25)));
    for (float t : {-0.6f, -0.34f, -0.08f})
        canvas.Fill(C::Grown({{t - 0.04f, t + 0.02f}, {t + 0.03f, t - 0.05f}}, 0.012f), Darker(wood, 40));
    // The head.
    const std::vector<P> head{{0.22f, 0.38f}, {0.62f, 0.5f}, {0.88f, 0.88f}, {0.5f, 0.62f}, {0.38f, 0.22f}};
    const Color stone{130, 138, 150, 255};
    canvas.Fill(C::Grown(head, 0.05f), kOutline);
    canvas.Fill(C::Polygon(head),
                C::Linear({0.3f, 0.7f}, Lighter(stone, 35), {0.7f, 0.3f}, Darker(stone, 25)));
    canvas.Fill(C::Grown({{0.42f, 0.44f}, {0.8f, 0.8f}}, 0.012f), Lighter(stone, 55));
    // The binding.
    const Color cord{210, 70, 50, 255};
    // The turns of cord cross the shaft at a right angle: for 0.16 the stroke goes from (0.04,
    // 0.28) to (0.28, 0.04). They are drawn after the head to hide where it meets the shaft.
    for (float t : {0.16f, 0.24f})
        canvas.Fill(C::Grown({{t - 0.12f, t + 0.12f}, {t + 0.12f, t - 0.12f}}, 0.04f), cord);
    canvas.Fill(C::Grown({{0.18f, 0.18f}, {0.1f, -0.02f}}, 0.02f), cord);
    canvas.Fill(C::Grown({{0.1f, -0.02f}, {0.16f, -0.16f}}, 0.02f), cord);
}

// The island's materials, products and equipment: each with a dark outline and a light side.

constexpr Color kInk{44, 34, 30, 255};

// A region filled over its own grown outline with a gradient from the light top-left to the dark
// bottom-right.
void Solid(IconCanvas& canvas, const C::Region& region, const C::Region& outline, Color light, Color dark) {
    // The border is whatever part of the outline the region leaves uncovered, so the caller must
    // pass an outline that is larger on each side where a border should show.
    canvas.Fill(outline, kInk);
    canvas.Fill(region, C::Linear({-0.6f, 0.6f}, light, {0.6f, -0.6f}, dark));
}

void Ellipse(IconCanvas& canvas, P centre, float rx, float ry, float degrees, Color light, Color dark) {
    Solid(canvas, C::Ellipse(centre, rx, ry, degrees), C::Ellipse(centre, rx + 0.06f, ry + 0.06f, degrees),
          light, dark);
}

// Draws a polygon with a border that lies partly outside its corners and partly inside, so the
// coloured area is smaller than the points suggest.
void Shape(IconCanvas& canvas, std::vector<P> points, Color light, Color dark) {
    canvas.Fill(C::Grown(points, 0.06f), kInk);
    canvas.Fill(C::Polygon(points), kInk);
    std::vector<P> inner;
    P centre{0.0f, 0.0f};
    for (const P& p : points) {
        centre.x += p.x / static_cast<float>(points.size());
        centre.y += p.y / static_cast<float>(points.size());
    }
    // Pulls each corner a tenth of the way towards the mean of the corners. For the plank that
    // mean is (0, 0.1), so (0.85, 0.5) becomes (0.765, 0.46). Far corners move more, which makes
    // the border thicker there. A concave outline must be wholly visible from the mean, or the
    // shrunken copy can cross its edge.
    for (const P& p : points)
        inner.push_back({centre.x + (p.x - centre.x) * 0.9f, centre.y + (p.y - centre.y) * 0.9f});
    canvas.Fill(C::Polygon(inner), C::Linear({-0.6f, 0.6f}, light, {0.6f, -0.6f}, dark));
}

// The border adds a fixed 0.05 whatever the width, so a very thin line looks mostly dark.
void Line(IconCanvas& canvas, std::vector<P> points, float width, Color color) {
    canvas.Fill(C::Grown(points, width + 0.05f), kInk);
    canvas.Fill(C::Grown(points, width), color);
}

void Shine(IconCanvas& canvas, P at, float size) {
    canvas.Fill(C::Ellipse(at, size, size * 0.5f, 30.0f), Color{255, 255, 255, 170});
}

void Wood(IconCanvas& canvas) {
    Ellipse(canvas, {0.0f, 0.0f}, 0.8f, 0.36f, 20.0f, Color{176, 116, 62, 255}, Color{110, 66, 32, 255});
    Ellipse(canvas, {0.62f, 0.22f}, 0.22f, 0.3f, 20.0f, Color{236, 196, 130, 255}, Color{200, 150, 90, 255});
    canvas.Fill(C::Ellipse({0.62f, 0.22f}, 0.1f, 0.14f, 20.0f), Color{170, 110, 60, 255});
}

void Stone(IconCanvas& canvas) {
    Shape(canvas, {{-0.7f, -0.4f}, {-0.5f, 0.3f}, {0.0f, 0.6f}, {0.6f, 0.4f}, {0.75f, -0.3f}, {0.1f, -0.6f}},
          Color{200, 204, 210, 255}, Color{110, 114, 124, 255});
    Shine(canvas, {-0.2f, 0.3f}, 0.18f);
}

void Fiber(IconCanvas& canvas) {
    // The factors 0.4 and 1.6 spread the strands upwards: the right one passes x = 0.12, 0.3 and
    // 0.48. The tie is drawn last, over them.
    for (float dx : {-0.3f, 0.0f, 0.3f})
        Line(canvas, {{dx * 0.4f, -0.8f}, {dx, 0.0f}, {dx * 1.6f, 0.8f}}, 0.08f, Color{120, 190, 80, 255});
    Line(canvas, {{-0.3f, -0.1f}, {0.3f, -0.1f}}, 0.1f, Color{200, 150, 80, 255});
}

void Water(IconCanvas& canvas) {
    Shape(canvas,
          {{0.0f, 0.85f},
           {0.45f, 0.1f},
           {0.5f, -0.3f},
           {0.25f, -0.65f},
           {-0.25f, -0.65f},
           {-0.5f, -0.3f},
           {-0.45f, 0.1f}},
          Color{140, 210, 255, 255}, Color{40, 110, 210, 255});
    Shine(canvas, {-0.15f, -0.1f}, 0.14f);
}

void IronOre(IconCanvas& canvas) {
    Shape(canvas,
          {{-0.75f, -0.3f}, {-0.4f, 0.5f}, {0.3f, 0.65f}, {0.75f, 0.1f}, {0.5f, -0.6f}, {-0.3f, -0.65f}},
          Color{110, 100, 96, 255}, Color{54, 48, 46, 255});
    for (const P& p : {P{-0.3f, 0.1f}, P{0.2f, 0.3f}, P{0.1f, -0.3f}, P{0.45f, -0.05f}})
        canvas.Fill(C::Circle(p, 0.1f), Color{210, 140, 90, 255});
}

void Shell(IconCanvas& canvas) {
    // A half disc: the circle is joined with a test that keeps the points above its centre. The
    // outline has a radius 0.06 larger and a cut 0.06 lower, so the flat edge gets a border as
    // wide as the arc's.
    Solid(canvas, C::Both(C::Circle({0.0f, -0.3f}, 0.8f), [](P p) { return p.y > -0.3f; }),
          C::Both(C::Circle({0.0f, -0.3f}, 0.86f), [](P p) { return p.y > -0.36f; }),
          Color{255, 200, 200, 255}, Color{220, 120, 130, 255});
    for (float a : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        // The angle is measured from straight up, hence sine for x and cosine for y. At 60 degrees
        // the rib ends near (0.65, 0.08), still inside the shell.
        const float r = a * 3.14159f / 180.0f;
        canvas.Fill(C::Grown({{0.0f, -0.3f}, {0.75f * std::sin(r), -0.3f + 0.75f * std::cos(r)}}, 0.03f),
                    Color{190, 100, 110, 255});
    }
}

void Wheat(IconCanvas& canvas) {
    Line(canvas, {{0.0f, -0.85f}, {0.0f, 0.5f}}, 0.05f, Color{200, 170, 70, 255});
    for (int i = 0; i < 4; ++i) {
        // The pairs of grains sit at 0, 0.22, 0.44 and 0.66. Each grain is 0.4 long, so a higher
        // pair overlaps the one below it.
        const float y = 0.0f + 0.22f * static_cast<float>(i);
        Ellipse(canvas, {-0.14f, y}, 0.1f, 0.2f, -30.0f, Color{250, 220, 120, 255}, Color{210, 160, 60, 255});
        Ellipse(canvas, {0.14f, y}, 0.1f, 0.2f, 30.0f, Color{250, 220, 120, 255}, Color{210, 160, 60, 255});
    }
}

void Milk(IconCanvas& canvas) {
    Shape(canvas, {{-0.4f, -0.8f}, {0.4f, -0.8f}, {0.4f, 0.2f}, {0.2f, 0.45f}, {-0.2f, 0.45f}, {-0.4f, 0.2f}},
          Color{255, 255, 255, 255}, Color{200, 210, 226, 255});
    Shape(canvas, {{-0.22f, 0.45f}, {0.22f, 0.45f}, {0.22f, 0.75f}, {-0.22f, 0.75f}},
          Color{100, 160, 240, 255}, Color{40, 90, 190, 255});
}

void Wool(IconCanvas& canvas) {
    // The dark discs are finished before the first light one, so the border surrounds the whole
    // tuft and no dark rings show between the puffs. Both loops need the same five centres.
    for (const P& p : {P{-0.4f, -0.1f}, P{0.0f, 0.2f}, P{0.4f, -0.05f}, P{-0.15f, -0.35f}, P{0.25f, -0.35f}})
        canvas.Fill(C::Circle(p, 0.42f), kInk);
    for (const P& p : {P{-0.4f, -0.1f}, P{0.0f, 0.2f}, P{0.4f, -0.05f}, P{-0.15f, -0.35f}, P{0.25f, -0.35f}})
        canvas.Fill(C::Circle(p, 0.36f),
                    C::Radial({-0.2f, 0.3f}, 1.2f, Color{255, 252, 236, 255}, Color{220, 206, 170, 255}));
}

void Plank(IconCanvas& canvas) {
    Shape(canvas, {{-0.85f, -0.3f}, {0.85f, 0.2f}, {0.85f, 0.5f}, {-0.85f, 0.0f}}, Color{236, 190, 120, 255},
          Color{180, 124, 64, 255});
    // With a width of 0.01 the border of Line dominates, so this reads as a dark groove with a
    // thin brown core.
    Line(canvas, {{-0.6f, -0.05f}, {0.6f, 0.3f}}, 0.01f, Color{150, 100, 50, 255});
}

void Bread(IconCanvas& canvas) {
    Ellipse(canvas, {0.0f, -0.05f}, 0.82f, 0.5f, 0.0f, Color{236, 170, 90, 255}, Color{170, 100, 40, 255});
    for (float x : {-0.35f, 0.0f, 0.35f})
        canvas.Fill(C::Ellipse({x, 0.1f}, 0.06f, 0.22f, -30.0f), Color{255, 226, 170, 255});
}

void Leather(IconCanvas& canvas) {
    Shape(canvas,
          {{-0.7f, 0.6f},
           {-0.3f, 0.4f},
           {0.3f, 0.4f},
           {0.7f, 0.6f},
           {0.6f, -0.2f},
           {0.4f, -0.7f},
           {-0.4f, -0.7f},
           {-0.6f, -0.2f}},
          Color{196, 130, 80, 255}, Color{120, 70, 40, 255});
}

void Fish(IconCanvas& canvas) {
    // The tail comes first because the body must cover its point: the tail starts at x = 0.5 and
    // the body reaches 0.52.
    Shape(canvas, {{0.5f, 0.0f}, {0.9f, 0.35f}, {0.9f, -0.35f}}, Color{120, 190, 230, 255},
          Color{50, 110, 170, 255});
    Ellipse(canvas, {-0.1f, 0.0f}, 0.62f, 0.36f, 0.0f, Color{160, 220, 250, 255}, Color{60, 130, 190, 255});
    canvas.Fill(C::Circle({-0.45f, 0.08f}, 0.08f), kInk);
}

void Feather(IconCanvas& canvas) {
    Ellipse(canvas, {0.05f, 0.1f}, 0.25f, 0.72f, -35.0f, Color{255, 255, 255, 255},
            Color{170, 200, 230, 255});
    Line(canvas, {{-0.55f, -0.75f}, {0.45f, 0.7f}}, 0.02f, Color{150, 130, 100, 255});
}

void Crystal(IconCanvas& canvas) {
    Shape(canvas,
          {{0.0f, 0.9f}, {0.45f, 0.35f}, {0.35f, -0.6f}, {0.0f, -0.85f}, {-0.35f, -0.6f}, {-0.45f, 0.35f}},
          Color{190, 250, 255, 255}, Color{60, 170, 220, 255});
    canvas.Fill(C::Grown({{0.0f, 0.9f}, {0.0f, -0.85f}}, 0.02f), Color{255, 255, 255, 160});
}

void Rope(IconCanvas& canvas) {
    for (float r : {0.75f, 0.5f, 0.25f}) {
        // Each coil is a ring 0.12 wide with 0.05 of ink on both sides. The outer one has ink from
        // 0.58 to 0.8 and the next ends at 0.55, so a narrow gap stays open between them.
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, r + 0.05f), C::Circle({0.0f, 0.0f}, r - 0.17f)), kInk);
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, r), C::Circle({0.0f, 0.0f}, r - 0.12f)),
                    Color{214, 176, 110, 255});
    }
}

void FishStew(IconCanvas& canvas) {
    // The bowl is an ellipse cut at y = 0.05, with the outline cut 0.06 higher. The stew's ellipse
    // is centred on that cut and hides most of the straight edge.
    Solid(canvas, C::Both(C::Ellipse({0.0f, 0.0f}, 0.85f, 0.7f), [](P p) { return p.y < 0.05f; }),
          C::Both(C::Ellipse({0.0f, 0.0f}, 0.91f, 0.76f), [](P p) { return p.y < 0.11f; }),
          Color{150, 110, 200, 255}, Color{80, 50, 130, 255});
    canvas.Fill(C::Ellipse({0.0f, 0.05f}, 0.78f, 0.16f), Color{240, 150, 70, 255});
    Shape(canvas, {{0.2f, 0.1f}, {0.45f, 0.45f}, {0.6f, 0.25f}}, Color{120, 190, 230, 255},
          Color{50, 110, 170, 255});
    canvas.Fill(C::Grown({{-0.3f, 0.35f}, {-0.25f, 0.6f}, {-0.32f, 0.8f}}, 0.04f), Color{255, 255, 255, 150});
}

void Vest(IconCanvas& canvas) {
    Shape(canvas,
          {{-0.7f, 0.5f},
           {-0.3f, 0.8f},
           {0.0f, 0.5f},
           {0.3f, 0.8f},
           {0.7f, 0.5f},
           {0.6f, -0.8f},
           {-0.6f, -0.8f}},
          Color{100, 210, 200, 255}, Color{30, 130, 130, 255});
    canvas.Fill(C::Grown({{0.0f, 0.45f}, {0.0f, -0.75f}}, 0.03f), kInk);
}

void Amulet(IconCanvas& canvas) {
    // The cord is the ring between two ellipses, 0.06 thick. Its lowest part, down to y = -0.3,
    // disappears behind the pendant, whose top is at 0.02, so it seems to hang from it.
    canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.3f}, 0.55f, 0.6f), C::Ellipse({0.0f, 0.3f}, 0.49f, 0.54f)),
                Color{220, 190, 110, 255});
    Ellipse(canvas, {0.0f, -0.4f}, 0.36f, 0.42f, 0.0f, Color{120, 200, 255, 255}, Color{30, 80, 180, 255});
    Shine(canvas, {-0.1f, -0.28f}, 0.1f);
}

void Axe(IconCanvas& canvas) {
    Line(canvas, {{-0.45f, -0.85f}, {0.2f, 0.7f}}, 0.07f, Color{170, 120, 70, 255});
    Shape(canvas, {{0.0f, 0.3f}, {0.7f, 0.6f}, {0.75f, 0.0f}, {0.1f, 0.05f}}, Color{200, 204, 210, 255},
          Color{110, 114, 124, 255});
}

// The island's experience: a green star badge with a white "EXP" bar.
void IslandExp(IconCanvas& canvas) {
    const std::vector<P> star = C::Star({0.0f, 0.05f}, 0.9f, 0.42f);
    canvas.Fill(C::Grown(star, 0.06f), kInk);
    canvas.Fill(C::Polygon(star),
                C::Linear({-0.6f, 0.6f}, Color{170, 240, 120, 255}, {0.6f, -0.6f}, Color{60, 160, 70, 255}));
    canvas.Fill(C::Circle({0.0f, 0.05f}, 0.3f), Color{255, 255, 230, 255});
    canvas.Fill(C::Circle({0.0f, 0.05f}, 0.18f), Color{90, 180, 80, 255});
}

// The props without a gift pack and the item picture of anything without its own, drawn over a darker
// outline: a spiral shell, a folded map, a tied parcel.
constexpr Color kPropOutline{24, 28, 44, 255};

// Unlike Shape, this fills the polygon to its full size, so the border lies wholly outside; points
// at 0.8 already reach about 0.88 with it.
void PropOutlined(IconCanvas& canvas, const std::vector<P>& points, Color light, Color dark) {
    canvas.Fill(C::Grown(points, 0.08f), kPropOutline);
    canvas.Fill(C::Polygon(points), C::Linear({-0.6f, 0.7f}, light, {0.6f, -0.7f}, dark));
}

void SpiralShell(IconCanvas& canvas) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.82f), kPropOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.72f),
                C::Radial({-0.2f, 0.2f}, 0.9f, Color{255, 236, 220, 255}, Color{230, 150, 120, 255}));
    // The smaller the ring, the further its centre moves down and right, from nothing at 0.5 to
    // 0.034 each way at 0.16. That makes separate circles look like a spiral.
    for (float r : {0.5f, 0.32f, 0.16f})
        canvas.Fill(C::Minus(C::Circle({0.1f * (0.5f - r), -0.1f * (0.5f - r)}, r + 0.03f),
                             C::Circle({0.1f * (0.5f - r), -0.1f * (0.5f - r)}, r)),
                    Color{180, 90, 70, 255});
}

void Map(IconCanvas& canvas) {
    // The upper and lower edges rise and fall together by 0.15 at each fold, so the three panels
    // look like a pleated sheet.
    PropOutlined(canvas,
                 {{-0.8f, 0.6f},
                  {-0.27f, 0.75f},
                  {0.27f, 0.6f},
                  {0.8f, 0.75f},
                  {0.8f, -0.6f},
                  {0.27f, -0.75f},
                  {-0.27f, -0.6f},
                  {-0.8f, -0.75f}},
                 Color{250, 236, 190, 255}, Color{210, 180, 120, 255});
    canvas.Fill(C::Ellipse({-0.2f, 0.05f}, 0.32f, 0.22f), Color{120, 180, 100, 255});
    canvas.Fill(C::Grown({{0.3f, 0.3f}, {0.55f, 0.05f}}, 0.04f), Color{200, 40, 40, 255});
    canvas.Fill(C::Grown({{0.55f, 0.3f}, {0.3f, 0.05f}}, 0.04f), Color{200, 40, 40, 255});
}

void Parcel(IconCanvas& canvas) {
    PropOutlined(canvas, {{-0.7f, 0.45f}, {0.7f, 0.45f}, {0.7f, -0.7f}, {-0.7f, -0.7f}},
                 Color{230, 190, 130, 255}, Color{170, 120, 70, 255});
    canvas.Fill(C::Grown({{0.0f, 0.45f}, {0.0f, -0.7f}}, 0.06f), Color{200, 50, 60, 255});
    canvas.Fill(C::Grown({{-0.7f, -0.12f}, {0.7f, -0.12f}}, 0.06f), Color{200, 50, 60, 255});
    canvas.Fill(C::Ellipse({-0.18f, 0.6f}, 0.2f, 0.12f, 20.0f), Color{200, 50, 60, 255});
    canvas.Fill(C::Ellipse({0.18f, 0.6f}, 0.2f, 0.12f, -20.0f), Color{200, 50, 60, 255});
}

}  // namespace

std::optional<int> ItemIconPainter::ForSprite(std::string_view spriteName) {
    // Has to come before the length test, since this name has 8 characters and would be turned
    // down there.
    if (spriteName == "Item_Def")
        return DefaultItem;
    // Five characters of prefix and six for the number make 11.
    if (!spriteName.starts_with("Item_") || spriteName.size() != 11)
        return std::nullopt;
    int id = 0;
    const auto digits = spriteName.substr(5);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc{})
        return std::nullopt;
    // Only ids with a picture here may pass. ItemArt takes a result as a promise that the icon
    // gets drawn, while an empty one lets it ask the next painter. A new picture therefore needs
    // its id both here and in PaintInto.
    const bool known = id == 1 || id == 100003 || (id >= 100005 && id <= 100008) ||
                       (id >= 200001 && id <= 200018) || (id >= 300001 && id <= 300003) ||
                       (id >= 400001 && id <= 400004);
    return known ? std::optional<int>(id) : std::nullopt;
}

void ItemIconPainter::PaintInto(engine::Image& image, int x, int y, int size, int itemID) {
    IconCanvas canvas(image, x, y, size);
    using Painter = void (*)(IconCanvas&);
    // Position is meaning: entry n belongs to id 200001 + n, so 200011 is the gear and 200018 the
    // stew. Inserting or reordering entries changes the icons of other items. The table's type
    // also selects the Crystal that takes just a canvas.
    static const Painter materials[] = {Wood,    Stone, Fiber,   Water,   IronOre, Shell,
                                        Wheat,   Milk,  Wool,    Plank,   Gear,    Bread,
                                        Leather, Fish,  Feather, Crystal, Rope,    FishStew};
    static const Painter pieces[] = {Spear, Vest, Amulet, Axe};
    switch (itemID) {
        case 1:
            return IslandExp(canvas);
        case 100003:
            return SkipTicket(canvas);
        case 100005:
            return WhiteStone(canvas);
        case 100006:
        case 100007:
        case 100008:
            // Turns the three ids into 1, 2 and 3 for the size of the gem picture.
            return ExpGems(canvas, itemID - 100005);
        case 300001:
            return Tea(canvas);
        case 300002:
            return SpiralShell(canvas);
        case 300003:
            return Map(canvas);
        case DefaultItem:
            return Parcel(canvas);
        default:
            break;
    }
    // The range tests keep the table indexes within bounds, so they must grow together with the
    // tables. An id outside both ranges and the switch runs no painter.
    if (itemID >= 200001 && itemID <= 200018)
        materials[itemID - 200001](canvas);
    else if (itemID >= 400001 && itemID <= 400004)
        pieces[itemID - 400001](canvas);
}

}  // namespace artgen
