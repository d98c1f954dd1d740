/*
 * Turns an item sprite name into an item id and paints that item's icon into a square cell of an
 * image. ForSprite decides which ids are drawn and PaintInto picks the drawing function from the
 * id, so the id ranges in the two have to agree. The drawing functions lay shapes on an IconCanvas
 * from back to front, mostly through Solid, Ellipse, Shape and Line, which put down ink before
 * colour. Coordinates are centred, with y pointing up, and nothing is kept from one icon to the
 * next.
 */
#include "tools/artgen/MaterialIconPainter.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

// The one outline colour of the icons, also used for solid dark details such as the fish's eye and
// the gear's hub.
constexpr Color kInk{44, 34, 30, 255};

// A region filled over its own grown outline with a gradient from the light top-left to the dark
// bottom-right.
void Solid(IconCanvas& canvas, const C::Region& region, const C::Region& outline, Color light, Color dark) {
    // The ink has to go first: the region then covers all of it but the rim by which the outline
    // is larger. The caller supplies that larger outline.
    canvas.Fill(outline, kInk);
    canvas.Fill(region, C::Linear({-0.6f, 0.6f}, light, {0.6f, -0.6f}, dark));
}

// Both radii of the ink grow by the same 0.06, so small and large ellipses get the same line
// weight.
void Ellipse(IconCanvas& canvas, P centre, float rx, float ry, float degrees, Color light, Color dark) {
    Solid(canvas, C::Ellipse(centre, rx, ry, degrees), C::Ellipse(centre, rx + 0.06f, ry + 0.06f, degrees),
          light, dark);
}

// Draws a polygon with ink on both sides of its edge: the grown points give the outer part, and an
// inner copy scaled to 0.9 leaves the inner part. The inner rim therefore scales with the shape,
// unlike the fixed rim of Ellipse.
void Shape(IconCanvas& canvas, std::vector<P> points, Color light, Color dark) {
    canvas.Fill(C::Grown(points, 0.06f), kInk);
    canvas.Fill(C::Polygon(points), kInk);
    std::vector<P> inner;
    // The mean of the corners, the point the inner copy shrinks towards. For the milk bottle's cap
    // it is (0, 0.6), so the corner (0.22, 0.75) moves to (0.198, 0.735).
    P centre{0.0f, 0.0f};
    for (const P& p : points) {
        centre.x += p.x / static_cast<float>(points.size());
        centre.y += p.y / static_cast<float>(points.size());
    }
    for (const P& p : points)
        inner.push_back({centre.x + (p.x - centre.x) * 0.9f, centre.y + (p.y - centre.y) * 0.9f});
    canvas.Fill(C::Polygon(inner), C::Linear({-0.6f, 0.6f}, light, {0.6f, -0.6f}, dark));
}

// The ink reaches 0.05 further than the colour whatever the width. Each call inks its own line, so
// a line drawn later crosses visibly over the earlier ones, as the band around the fibers does.
void Line(IconCanvas& canvas, std::vector<P> points, float width, Color color) {
    canvas.Fill(C::Grown(points, width + 0.05f), kInk);
    canvas.Fill(C::Grown(points, width), color);
}

// A half-transparent white highlight without ink, to be drawn after the surface it lies on.
void Shine(IconCanvas& canvas, P at, float size) {
    canvas.Fill(C::Ellipse(at, size, size * 0.5f, 30.0f), Color{255, 255, 255, 170});
}

void Wood(IconCanvas& canvas) {
    Ellipse(canvas, {0.0f, 0.0f}, 0.8f, 0.36f, 20.0f, Color{176, 116, 62, 255}, Color{110, 66, 32, 255});
    // The cut end lies on the log's long axis: (0.62, 0.22) is about 20 degrees up from the
    // centre, the tilt of the log. Changing the tilt means moving the end and its core too.
    Ellipse(canvas, {0.62f, 0.22f}, 0.22f, 0.3f, 20.0f, Color{236, 196, 130, 255}, Color{200, 150, 90, 255});
    canvas.Fill(C::Ellipse({0.62f, 0.22f}, 0.1f, 0.14f, 20.0f), Color{170, 110, 60, 255});
}

void Stone(IconCanvas& canvas) {
    Shape(canvas, {{-0.7f, -0.4f}, {-0.5f, 0.3f}, {0.0f, 0.6f}, {0.6f, 0.4f}, {0.75f, -0.3f}, {0.1f, -0.6f}},
          Color{200, 204, 210, 255}, Color{110, 114, 124, 255});
    Shine(canvas, {-0.2f, 0.3f}, 0.18f);
}

void Fiber(IconCanvas& canvas) {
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
    // The flecks have no ink of their own, so they read as part of the rock and not as separate
    // stones.
    for (const P& p : {P{-0.3f, 0.1f}, P{0.2f, 0.3f}, P{0.1f, -0.3f}, P{0.45f, -0.05f}})
        canvas.Fill(C::Circle(p, 0.1f), Color{210, 140, 90, 255});
}

void Shell(IconCanvas& canvas) {
    // The upper part of a circle, cut flat at y = -0.3. The outline is cut at -0.36, which leaves
    // the usual 0.06 of ink under the flat edge as well.
    Solid(canvas, C::Both(C::Circle({0.0f, -0.3f}, 0.8f), [](P p) { return p.y > -0.3f; }),
          C::Both(C::Circle({0.0f, -0.3f}, 0.86f), [](P p) { return p.y > -0.36f; }),
          Color{255, 200, 200, 255}, Color{220, 120, 130, 255});
    for (float a : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        // The angle is measured from straight up, hence sine for x and cosine for y. At 0 degrees
        // the rib ends at (0, 0.45), and at 60 degrees at about (0.65, 0.08), inside the shell's
        // radius of 0.8.
        const float r = a * 3.14159f / 180.0f;
        canvas.Fill(C::Grown({{0.0f, -0.3f}, {0.75f * std::sin(r), -0.3f + 0.75f * std::cos(r)}}, 0.03f),
                    Color{190, 100, 110, 255});
    }
}

void Wheat(IconCanvas& canvas) {
    Line(canvas, {{0.0f, -0.85f}, {0.0f, 0.5f}}, 0.05f, Color{200, 170, 70, 255});
    // Four pairs of grains from y = 0 to 0.66. Going upwards, each pair overlaps the tips of the
    // one below it, because the step of 0.22 is less than a grain's length.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.0f + 0.22f * static_cast<float>(i);
        Ellipse(canvas, {-0.14f, y}, 0.1f, 0.2f, -30.0f, Color{250, 220, 120, 255}, Color{210, 160, 60, 255});
        Ellipse(canvas, {0.14f, y}, 0.1f, 0.2f, 30.0f, Color{250, 220, 120, 255}, Color{210, 160, 60, 255});
    }
}

void Milk(IconCanvas& canvas) {
    Shape(canvas, {{-0.4f, -0.8f}, {0.4f, -0.8f}, {0.4f, 0.2f}, {0.2f, 0.45f}, {-0.2f, 0.45f}, {-0.4f, 0.2f}},
          Color{255, 255, 255, 255}, Color{200, 210, 226, 255});
    // The cap starts at the height where the bottle's neck ends and is drawn second, so its ink
    // separates the two.
    Shape(canvas, {{-0.22f, 0.45f}, {0.22f, 0.45f}, {0.22f, 0.75f}, {-0.22f, 0.75f}},
          Color{100, 160, 240, 255}, Color{40, 90, 190, 255});
}

void Wool(IconCanvas& canvas) {
    // All the ink circles come before any of the fleece. In a single loop the ink of a later tuft
    // would cut across the earlier ones; this way only the outer contour stays dark.
    for (const P& p : {P{-0.4f, -0.1f}, P{0.0f, 0.2f}, P{0.4f, -0.05f}, P{-0.15f, -0.35f}, P{0.25f, -0.35f}})
        canvas.Fill(C::Circle(p, 0.42f), kInk);
    for (const P& p : {P{-0.4f, -0.1f}, P{0.0f, 0.2f}, P{0.4f, -0.05f}, P{-0.15f, -0.35f}, P{0.25f, -0.35f}})
        canvas.Fill(C::Circle(p, 0.36f),
                    C::Radial({-0.2f, 0.3f}, 1.2f, Color{255, 252, 236, 255}, Color{220, 206, 170, 255}));
}

void Plank(IconCanvas& canvas) {
    Shape(canvas, {{-0.85f, -0.3f}, {0.85f, 0.2f}, {0.85f, 0.5f}, {-0.85f, 0.0f}}, Color{236, 190, 120, 255},
          Color{180, 124, 64, 255});
    // The grain is 0.01 of colour over 0.06 of ink, so it shows mainly as a dark line.
    Line(canvas, {{-0.6f, -0.05f}, {0.6f, 0.3f}}, 0.01f, Color{150, 100, 50, 255});
}

void Gear(IconCanvas& canvas) {
    // Twenty corners 18 degrees apart, with the radius alternating between 0.85 and 0.66, make ten
    // pointed teeth. The first corner is (0.85, 0), the second about (0.63, 0.20).
    std::vector<P> teeth;
    for (int i = 0; i < 20; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 20.0f;
        const float r = i % 2 == 0 ? 0.85f : 0.66f;
        teeth.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Shape(canvas, teeth, Color{210, 214, 222, 255}, Color{110, 116, 130, 255});
    // The hub is a dark disc painted on top, not an opening to the background.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.22f), kInk);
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
    // The tail goes first so that the body, which reaches x = 0.52, covers the tail's tip at 0.5.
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
    // The pale ridge joins the top and bottom corners of the outline, so it has to follow them if
    // they move.
    canvas.Fill(C::Grown({{0.0f, 0.9f}, {0.0f, -0.85f}}, 0.02f), Color{255, 255, 255, 160});
}

void Rope(IconCanvas& canvas) {
    // Three separate rings, each 0.12 of rope with 0.05 of ink on either side. For r = 0.75 the
    // rope covers 0.63 to 0.75 and the ink 0.58 to 0.80; the next ring's ink ends at 0.55, so a
    // thin clear gap remains.
    for (float r : {0.75f, 0.5f, 0.25f}) {
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, r + 0.05f), C::Circle({0.0f, 0.0f}, r - 0.17f)), kInk);
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, r), C::Circle({0.0f, 0.0f}, r - 0.12f)),
                    Color{214, 176, 110, 255});
    }
}

void FishStew(IconCanvas& canvas) {
    // The bowl is the lower part of an ellipse, cut at y = 0.05, with its ink cut 0.06 higher.
    Solid(canvas, C::Both(C::Ellipse({0.0f, 0.0f}, 0.85f, 0.7f), [](P p) { return p.y < 0.05f; }),
          C::Both(C::Ellipse({0.0f, 0.0f}, 0.91f, 0.76f), [](P p) { return p.y < 0.11f; }),
          Color{150, 110, 200, 255}, Color{80, 50, 130, 255});
    // The broth covers the bowl's cut edge, so it comes after the bowl and before the fish tail
    // that sticks out of it.
    canvas.Fill(C::Ellipse({0.0f, 0.05f}, 0.78f, 0.16f), Color{240, 150, 70, 255});
    Shape(canvas, {{0.2f, 0.1f}, {0.45f, 0.45f}, {0.6f, 0.25f}}, Color{120, 190, 230, 255},
          Color{50, 110, 170, 255});
    canvas.Fill(C::Grown({{-0.3f, 0.35f}, {-0.25f, 0.6f}, {-0.32f, 0.8f}}, 0.04f), Color{255, 255, 255, 150});
}

void Spear(IconCanvas& canvas) {
    Line(canvas, {{-0.75f, -0.75f}, {0.45f, 0.45f}}, 0.07f, Color{170, 120, 70, 255});
    // Drawn after the shaft to hide its end, which meets the middle of the blade's base near
    // (0.47, 0.47).
    Shape(canvas, {{0.4f, 0.55f}, {0.85f, 0.85f}, {0.55f, 0.4f}}, Color{230, 236, 242, 255},
          Color{140, 150, 164, 255});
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
    // The cord is a ring 0.06 wide without ink. Its lowest point, at y = -0.3, disappears behind
    // the pendant drawn next.
    canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.3f}, 0.55f, 0.6f), C::Ellipse({0.0f, 0.3f}, 0.49f, 0.54f)),
                Color{220, 190, 110, 255});
    Ellipse(canvas, {0.0f, -0.4f}, 0.36f, 0.42f, 0.0f, Color{120, 200, 255, 255}, Color{30, 80, 180, 255});
    Shine(canvas, {-0.1f, -0.28f}, 0.1f);
}

void Axe(IconCanvas& canvas) {
    Line(canvas, {{-0.45f, -0.85f}, {0.2f, 0.7f}}, 0.07f, Color{170, 120, 70, 255});
    // The head is painted over the handle, which passes behind it.
    Shape(canvas, {{0.0f, 0.3f}, {0.7f, 0.6f}, {0.75f, 0.0f}, {0.1f, 0.05f}}, Color{200, 204, 210, 255},
          Color{110, 114, 124, 255});
}

// The island's experience: a green star badge with a white "EXP" bar.
void IslandExp(IconCanvas& canvas) {
    const std::vector<P> star = C::Star({0.0f, 0.05f}, 0.9f, 0.42f);
    // The star is coloured right up to its edge, not inset as in Shape, so all of its ink lies
    // outside.
    canvas.Fill(C::Grown(star, 0.06f), kInk);
    canvas.Fill(C::Polygon(star),
                C::Linear({-0.6f, 0.6f}, Color{170, 240, 120, 255}, {0.6f, -0.6f}, Color{60, 160, 70, 255}));
    // Both discs share the star's centre at y = 0.05 and have to move along with it.
    canvas.Fill(C::Circle({0.0f, 0.05f}, 0.3f), Color{255, 255, 230, 255});
    canvas.Fill(C::Circle({0.0f, 0.05f}, 0.18f), Color{90, 180, 80, 255});
}

}  // namespace

std::optional<int> MaterialIconPainter::ForSprite(std::string_view spriteName) {
    // The prefix has 5 characters and the number 6, hence 11. Checking the length first also keeps
    // the substr below in range.
    if (!spriteName.starts_with("Item_") || spriteName.size() != 11)
        return std::nullopt;
    int id = 0;
    const auto digits = spriteName.substr(5);
    // Leading zeros are read as part of the number, so "Item_000001" gives 1.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc{})
        return std::nullopt;
    // The ids PaintInto has a drawing for: the island experience, 18 materials and 4 equipment
    // pieces.
    if (id == 1 || (id >= 200001 && id <= 200018) || (id >= 400001 && id <= 400004))
        return id;
    return std::nullopt;
}

void MaterialIconPainter::PaintInto(engine::Image& image, int x, int y, int size, int itemID) {
    IconCanvas canvas(image, x, y, size);
    using Painter = void (*)(IconCanvas&);
    // The position in the table is the id minus 200001, so the order matters: 200007 takes entry
    // 6, Wheat. A new drawing goes at the end, with both range checks widened to match.
    static const Painter materials[] = {Wood,    Stone, Fiber,   Water,   IronOre, Shell,
                                        Wheat,   Milk,  Wool,    Plank,   Gear,    Bread,
                                        Leather, Fish,  Feather, Crystal, Rope,    FishStew};
    static const Painter pieces[] = {Spear, Vest, Amulet, Axe};
    // An id outside the three cases leaves the image as it was.
    if (itemID == 1)
        IslandExp(canvas);
    else if (itemID >= 200001 && itemID <= 200018)
        materials[itemID - 200001](canvas);
    else if (itemID >= 400001 && itemID <= 400004)
        pieces[itemID - 400001](canvas);
}

}  // namespace artgen
