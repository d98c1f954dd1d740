/*
 * Draws the shop's two sprite atlases and writes each as a picture with a JSON list of its cells.
 * Products() and Symbols() pair a sprite's name with the function that paints it; WriteAtlas lays
 * the cells out in a near-square grid and calls each function with the corner and size of its
 * cell. The painters work in cell units from -1 to 1 with y pointing up, so the same drawing
 * serves any cell size. Parts painted later lie in front, and the order of the calls in each
 * painter builds the depth.
 */
#include "tools/artgen/ShopIconPainter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/ArtList.h"
#include "tools/artgen/CurrencyPainter.h"
#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{34, 20, 16, 255};
constexpr Color kGlint{255, 255, 255, 190};

// A painter of one sprite into the cell of `size` pixels at (x, y).
using Painter = std::function<void(engine::Image&, int, int, int)>;

// One cell of an atlas. The name goes into the JSON as it is, so it must hold no quotes or
// backslashes.
struct Sprite {
    std::string name;
    Painter paint;
};

// Note the order of the arguments: the bottom comes before the top, as y points up. The result is
// a plain list of corners, so a caller can hand the same one to Grown for the outline and to
// Polygon for the fill.
std::vector<P> Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// A soft round glow behind a product.
void Glow(IconCanvas& canvas, P centre, float radius, Color color) {
    // The outer colour is the same colour with no alpha, so the glow fades out without changing
    // its hue.
    Color clear = color;
    clear.a = 0;
    canvas.Fill(C::Circle(centre, radius), C::Radial(centre, radius, color, clear));
}

// A currency icon at a part of the cell: its centre and size in the cell's -1..1 units.
void Currency(engine::Image& image, int x, int y, int size, P centre, float scale,
              artgen::Currency currency) {
    // A cell is 2 units wide, so `scale` is the icon's width in units and half of it is the share
    // of the cell. GemHeap's first gem in a 192-pixel cell has scale 0.95 and centre (-0.4, -0.3):
    // it is 91 pixels wide, with its corner at (13, 80) in the cell.
    const int part = static_cast<int>(std::lround(size * scale / 2.0f));
    const int left = x + static_cast<int>(std::lround((centre.x + 1.0f) / 2.0f * size)) - part / 2;
    // Image rows run downwards while cell units run upwards, hence 1 - y here where the line above
    // has x + 1.
    const int top = y + static_cast<int>(std::lround((1.0f - centre.y) / 2.0f * size)) - part / 2;
    CurrencyPainter::PaintInto(image, left, top, part, currency);
}

// A wooden box seen from the front, with two gold bands and a keyhole plate.
void ChestBody(IconCanvas& canvas, float top) {
    // `top` is the height of the box's upper edge; the planks, bands and lock plate all hang from
    // it. The chest painters call this after placing the gems, so that the front hides their lower
    // parts.
    const Color wood{150, 88, 40, 255};
    canvas.Fill(C::Grown(Box(-0.78f, -0.72f, 0.78f, top), 0.06f), kOutline);
    canvas.Fill(C::Polygon(Box(-0.78f, -0.72f, 0.78f, top)),
                C::Linear({0.0f, top}, Lighter(wood, 25), {0.0f, -0.72f}, Darker(wood, 30)));
    // Thin dark seams between the planks, 0.22 apart. With a top of -0.04 they fall at -0.06,
    // -0.28 and -0.5; the next, at -0.72, is past the limit. The gold bands come later and cross
    // over them.
    for (float y = top - 0.02f; y > -0.7f; y -= 0.22f)
        canvas.Fill(C::Polygon(Box(-0.74f, y - 0.015f, 0.74f, y)), Color{110, 60, 26, 160});
    const Color gold{236, 184, 62, 255};
    for (float x : {-0.5f, 0.5f})
        canvas.Fill(C::Polygon(Box(x - 0.08f, -0.72f, x + 0.08f, top)),
                    C::Linear({x - 0.08f, 0.0f}, Lighter(gold, 35), {x + 0.08f, 0.0f}, Darker(gold, 20)));
    // The lock plate is edged with a darker gold instead of the outline colour, so it stays part
    // of the metal.
    canvas.Fill(C::Grown(Box(-0.13f, top - 0.42f, 0.13f, top - 0.08f), 0.03f), Darker(gold, 45));
    canvas.Fill(C::Polygon(Box(-0.13f, top - 0.42f, 0.13f, top - 0.08f)), gold);
    // The round hole reaches down to top - 0.245 and the slot starts at top - 0.22, so the two
    // overlap and read as one keyhole.
    canvas.Fill(C::Circle({0.0f, top - 0.2f}, 0.045f), kOutline);
    canvas.Fill(
        C::Polygon(
            {{-0.02f, top - 0.22f}, {0.02f, top - 0.22f}, {0.03f, top - 0.34f}, {-0.03f, top - 0.34f}}),
        kOutline);
}

// The two lower gems go first, and the larger third one is then laid over both.
void GemHeap(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, -0.05f}, 0.95f, Color{120, 190, 255, 110});
    Currency(image, x, y, size, {-0.4f, -0.3f}, 0.95f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.4f, -0.3f}, 0.95f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.0f, 0.3f}, 1.05f, artgen::Currency::Gem);
}

// The gems are placed after the mouth and the cord, so they seem to well out of the sack; the last
// one lies on the ground beside it.
void GemPouch(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.0f}, 0.98f, Color{120, 190, 255, 90});
    const Color leather{168, 104, 54, 255};
    const std::vector<P> sack{{-0.62f, -0.3f}, {-0.5f, -0.82f}, {0.5f, -0.82f},
                              {0.62f, -0.3f},  {0.42f, 0.18f},  {-0.42f, 0.18f}};
    canvas.Fill(C::Grown(sack, 0.07f), kOutline);
    canvas.Fill(C::Polygon(sack), C::Radial({-0.2f, -0.2f}, 1.0f, Lighter(leather, 30), Darker(leather, 35)));
    // The mouth is a dark ellipse centred on the sack's upper edge at y = 0.18. The first gem is
    // 0.7 wide around y = 0.34, so it reaches down to -0.01 and covers part of the mouth.
    canvas.Fill(C::Ellipse({0.0f, 0.18f}, 0.46f, 0.1f), Darker(leather, 45));
    canvas.Fill(C::Grown({{-0.36f, 0.06f}, {0.36f, 0.06f}}, 0.04f), Color{230, 196, 120, 255});
    Currency(image, x, y, size, {-0.26f, 0.34f}, 0.7f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.28f, 0.32f}, 0.7f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.0f, 0.56f}, 0.75f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.56f, -0.66f}, 0.5f, artgen::Currency::Gem);
}

// Three depths, painted from back to front: the open lid, the star gems, then the front of the
// box.
void StarGemChest(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.2f}, 1.0f, Color{255, 160, 230, 120});
    // The lid stands open behind the gems.
    const std::vector<P> lid{{-0.74f, 0.06f}, {0.74f, 0.06f}, {0.62f, 0.56f}, {-0.62f, 0.56f}};
    canvas.Fill(C::Grown(lid, 0.06f), kOutline);
    canvas.Fill(C::Polygon(lid),
                C::Linear({0.0f, 0.56f}, Color{120, 70, 34, 255}, {0.0f, 0.06f}, Color{90, 50, 24, 255}));
    Currency(image, x, y, size, {-0.38f, 0.1f}, 0.78f, artgen::Currency::StarGem);
    Currency(image, x, y, size, {0.38f, 0.1f}, 0.78f, artgen::Currency::StarGem);
    Currency(image, x, y, size, {0.0f, 0.24f}, 0.86f, artgen::Currency::StarGem);
    IconCanvas front(image, x, y, size);
    // The outer gems reach down to about -0.29 and the box begins at -0.04, so their lowest
    // quarter unit disappears behind the wood and they look as if they lay inside.
    ChestBody(front, -0.04f);
    front.Fill(C::Polygon(C::Star({0.62f, 0.62f}, 0.16f, 0.06f)), kGlint);
}

void CoinStack(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.0f}, 0.95f, Color{255, 210, 90, 100});
    const Color gold{232, 170, 40, 255};
    // Two stacks of coins seen from a little above.
    for (const auto& [cx, count] : std::vector<std::pair<float, int>>{{-0.36f, 6}, {0.3f, 4}}) {
        // The coins are laid from the bottom up, each covering part of the one below. With steps
        // of 0.15 from -0.7, the stack of six ends at y = 0.05 and the stack of four at -0.25.
        for (int i = 0; i < count; ++i) {
            const float cy = -0.7f + 0.15f * static_cast<float>(i);
            // One coin, from back to front: the outline, the straight edge, the curve of its lower
            // rim, the bright face and a darker ring on the face. The face must follow the edge,
            // since it covers the edge's straight upper side.
            canvas.Fill(C::Ellipse({cx, cy - 0.05f}, 0.36f, 0.13f), kOutline);
            canvas.Fill(
                C::Polygon(Box(cx - 0.34f, cy - 0.06f, cx + 0.34f, cy)),
                C::Linear({cx - 0.34f, 0.0f}, Darker(gold, 25), {cx + 0.34f, 0.0f}, Lighter(gold, 20)));
            canvas.Fill(C::Ellipse({cx, cy - 0.06f}, 0.34f, 0.1f), Darker(gold, 20));
            canvas.Fill(C::Ellipse({cx, cy}, 0.34f, 0.11f),
                        C::Linear({cx - 0.3f, cy}, Lighter(gold, 45), {cx + 0.3f, cy}, gold));
            canvas.Fill(C::Ellipse({cx, cy}, 0.22f, 0.06f), Color{200, 140, 30, 200});
        }
    }
    // The single large coin is placed last and stands in front of the right stack.
    Currency(image, x, y, size, {0.42f, 0.42f}, 0.8f, artgen::Currency::Money);
}

void MoonCluster(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.0f}, 1.0f, Color{170, 200, 255, 120});
    Currency(image, x, y, size, {-0.42f, -0.32f}, 0.9f, artgen::Currency::MoonStone);
    Currency(image, x, y, size, {0.42f, -0.3f}, 0.85f, artgen::Currency::MoonStone);
    Currency(image, x, y, size, {0.0f, 0.34f}, 1.0f, artgen::Currency::MoonStone);
}

// What sets one gift box apart from another. GiftBox derives its lights and shadows from these two
// colours with Lighter and Darker, so a new box needs no further shades.
struct Wrapping {
    Color paper;
    Color ribbon;
    bool tag;
};

// A wrapped box: the box, its lid, two ribbon bands, a bow of two loops and, for one, a gift tag.
void GiftBox(engine::Image& image, int x, int y, int size, const Wrapping& wrap) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.0f}, 1.0f, Color{255, 230, 170, 90});
    // The body reaches up to 0.1 and the lid down to 0.08. The lid is painted later, so this small
    // overlap leaves no gap between them.
    const std::vector<P> body = Box(-0.66f, -0.82f, 0.66f, 0.1f);
    const std::vector<P> lid = Box(-0.76f, 0.08f, 0.76f, 0.36f);
    canvas.Fill(C::Grown(body, 0.06f), kOutline);
    canvas.Fill(C::Polygon(body),
                C::Linear({-0.66f, 0.1f}, Lighter(wrap.paper, 18), {0.66f, -0.82f}, Darker(wrap.paper, 30)));
    // Paper dots.
    for (float dx : {-0.42f, 0.0f, 0.42f}) {
        // The upper row, at y = -0.22, is moved 0.2 to the right so that the dots are staggered.
        // They are painted before the ribbon, which covers the lower row's middle dot at x = 0.
        for (float dy : {-0.6f, -0.22f})
            canvas.Fill(C::Circle({dx + (dy > -0.4f ? 0.2f : 0.0f), dy}, 0.06f), Lighter(wrap.paper, 40));
    }
    canvas.Fill(C::Grown(lid, 0.06f), kOutline);
    canvas.Fill(C::Polygon(lid),
                C::Linear({0.0f, 0.36f}, Lighter(wrap.paper, 30), {0.0f, 0.08f}, wrap.paper));
    // Both bands use one gradient across x from -0.12 to 0.12, the width of the upright band.
    auto band = [&](std::vector<P> points) {
        canvas.Fill(C::Polygon(std::move(points)), C::Linear({-0.12f, 0.0f}, Lighter(wrap.ribbon, 35),
                                                             {0.12f, 0.0f}, Darker(wrap.ribbon, 15)));
    };
    // This has to come after the lid, since the upright band runs over the body and the lid up to
    // y = 0.36.
    band(Box(-0.12f, -0.82f, 0.12f, 0.36f));
    band(Box(-0.66f, -0.4f, 0.66f, -0.24f));
    // The bow.
    for (float side : {-1.0f, 1.0f}) {
        // `side` mirrors both the position and the tilt, so the two loops lean away from each
        // other.
        const C::Region loop = C::Ellipse({0.28f * side, 0.56f}, 0.3f, 0.18f, 28.0f * side);
        // The dark copy is moved right and down by the same amount for both loops. It shows as a
        // shadow on one edge and not as an even outline.
        canvas.Fill(C::Shifted(loop, {0.02f, -0.03f}), kOutline);
        canvas.Fill(
            loop, C::Linear({0.0f, 0.74f}, Lighter(wrap.ribbon, 30), {0.0f, 0.38f}, Darker(wrap.ribbon, 20)));
        canvas.Fill(C::Ellipse({0.28f * side, 0.56f}, 0.12f, 0.06f, 28.0f * side), Darker(wrap.ribbon, 45));
        canvas.Fill(
            C::Polygon({{0.04f * side, 0.44f}, {0.32f * side, 0.1f}, {0.2f * side, 0.06f}, {0.0f, 0.4f}}),
            Darker(wrap.ribbon, 10));
    }
    // The knot comes last because it covers the inner ends of the loops and the tops of the two
    // tails.
    canvas.Fill(C::Circle({0.0f, 0.46f}, 0.12f), Darker(wrap.ribbon, 25));
    canvas.Fill(C::Circle({-0.03f, 0.49f}, 0.05f), Lighter(wrap.ribbon, 50));
    if (wrap.tag) {
        const std::vector<P> tag{{0.5f, -0.06f}, {0.86f, -0.18f}, {0.94f, -0.46f}, {0.6f, -0.42f}};
        canvas.Fill(C::Grown(tag, 0.03f), kOutline);
        canvas.Fill(C::Polygon(tag), Color{248, 236, 200, 255});
        canvas.Fill(C::Circle({0.6f, -0.14f}, 0.03f), kOutline);
        canvas.Fill(C::Grown({{0.66f, -0.28f}, {0.84f, -0.32f}}, 0.015f), Color{120, 90, 60, 255});
    }
    canvas.Fill(C::Polygon(C::Star({-0.5f, 0.7f}, 0.16f, 0.06f)), kGlint);
}

// Built like the star gem chest, with the lid behind, the treasure in the middle and the box in
// front, but with a bright ellipse at the opening. The box starts at y = -0.02 and hides the lower
// part of that ellipse.
void TreasureChest(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.3f}, 1.0f, Color{255, 220, 100, 140});
    const std::vector<P> lid{{-0.78f, 0.02f}, {0.78f, 0.02f}, {0.7f, 0.62f}, {-0.7f, 0.62f}};
    canvas.Fill(C::Grown(lid, 0.06f), kOutline);
    canvas.Fill(C::Polygon(lid),
                C::Linear({0.0f, 0.62f}, Color{110, 62, 28, 255}, {0.0f, 0.02f}, Color{80, 44, 20, 255}));
    // Light from the gold inside.
    canvas.Fill(C::Ellipse({0.0f, 0.02f}, 0.72f, 0.16f),
                C::Radial({0.0f, 0.02f}, 0.72f, Color{255, 244, 170, 255}, Color{230, 170, 60, 255}));
    Currency(image, x, y, size, {-0.34f, 0.14f}, 0.55f, artgen::Currency::Money);
    Currency(image, x, y, size, {0.3f, 0.16f}, 0.6f, artgen::Currency::Gem);
    Currency(image, x, y, size, {0.0f, 0.24f}, 0.5f, artgen::Currency::StarGem);
    IconCanvas front(image, x, y, size);
    ChestBody(front, -0.02f);
    for (P spark : {P{-0.6f, 0.78f}, P{0.56f, 0.84f}, P{0.06f, 0.9f}})
        front.Fill(C::Polygon(C::Star(spark, 0.12f, 0.05f)), kGlint);
}

void ClothPouch(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Glow(canvas, {0.0f, 0.0f}, 0.95f, Color{150, 220, 255, 90});
    const Color cloth{70, 120, 190, 255};
    const std::vector<P> pouch{{-0.3f, 0.3f},  {-0.62f, -0.1f}, {-0.6f, -0.62f}, {-0.3f, -0.84f},
                               {0.3f, -0.84f}, {0.6f, -0.62f},  {0.62f, -0.1f},  {0.3f, 0.3f}};
    canvas.Fill(C::Grown(pouch, 0.06f), kOutline);
    canvas.Fill(C::Polygon(pouch), C::Radial({-0.2f, -0.24f}, 1.0f, Lighter(cloth, 35), Darker(cloth, 30)));
    // The gathered neck, the string and its knot.
    const std::vector<P> neck{
        {-0.32f, 0.28f}, {0.32f, 0.28f}, {0.44f, 0.56f}, {0.0f, 0.44f}, {-0.44f, 0.56f}};
    canvas.Fill(C::Grown(neck, 0.05f), kOutline);
    canvas.Fill(C::Polygon(neck), Lighter(cloth, 20));
    // The pouch ends at y = 0.3 and the neck starts at 0.28; this cord lies along the joint and
    // hides it.
    canvas.Fill(C::Grown({{-0.36f, 0.28f}, {0.36f, 0.28f}}, 0.05f), Color{224, 180, 90, 255});
    canvas.Fill(C::Grown({{0.3f, 0.28f}, {0.5f, 0.06f}}, 0.03f), Color{224, 180, 90, 255});
    canvas.Fill(C::Circle({0.52f, 0.04f}, 0.06f), Color{200, 150, 60, 255});
    // A wave on the cloth.
    canvas.Fill(
        C::Grown({{-0.4f, -0.36f}, {-0.2f, -0.28f}, {0.0f, -0.36f}, {0.2f, -0.28f}, {0.4f, -0.36f}}, 0.03f),
        Lighter(cloth, 55));
    Currency(image, x, y, size, {0.64f, -0.7f}, 0.5f, artgen::Currency::Money);
    Currency(image, x, y, size, {-0.66f, -0.66f}, 0.44f, artgen::Currency::MusicCoin);
}

// ---- the shop's own symbols

void Disc(IconCanvas& canvas) {
    // Both layers are partly transparent, so whatever the symbol is shown on shines through. The
    // ring is cut out with Minus so that its white does not lighten the middle.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.96f), Color{10, 12, 24, 170});
    canvas.Fill(C::Minus(C::Circle({0.0f, 0.0f}, 0.96f), C::Circle({0.0f, 0.0f}, 0.86f)),
                Color{255, 255, 255, 200});
}

void Play(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Disc(canvas);
    // The corners average to about x = 0, so the triangle looks centred although it reaches
    // further to the right than to the left.
    canvas.Fill(C::Polygon({{-0.26f, -0.44f}, {0.5f, 0.0f}, {-0.26f, 0.44f}}), Color{255, 255, 255, 255});
}

void Pause(engine::Image& image, int x, int y, int size) {
    IconCanvas canvas(image, x, y, size);
    Disc(canvas);
    // The bars cover -0.34 to -0.1 and 0.1 to 0.34, which mirrors them about the centre.
    for (float left : {-0.34f, 0.1f})
        canvas.Fill(C::Polygon(Box(left, -0.42f, left + 0.24f, 0.42f)), Color{255, 226, 120, 255});
}

// The sparkles of a hard chart's pill: one or two stars with an outline of the pill's colour, drawn
// beside the difficulty's name.
void Badge(engine::Image& image, int x, int y, int size, Color color, int stars) {
    IconCanvas canvas(image, x, y, size);
    struct Spark {
        P centre;
        float radius;
    };
    // A count of 1 gives one large star in the middle; any other value gives the pair.
    const std::vector<Spark> sparks =
        stars == 1 ? std::vector<Spark>{{{0.0f, 0.0f}, 0.86f}}
                   : std::vector<Spark>{{{-0.3f, 0.32f}, 0.6f}, {{0.42f, -0.36f}, 0.5f}};
    for (const Spark& spark : sparks) {
        // `color` is used only for this outline, darkened. The star itself has the same pale
        // yellow on every badge.
        canvas.Fill(C::Grown(C::Star(spark.centre, spark.radius, spark.radius * 0.38f), 0.08f),
                    Darker(color, 40));
        canvas.Fill(C::Polygon(C::Star(spark.centre, spark.radius, spark.radius * 0.38f)),
                    Color{255, 236, 150, 255});
    }
}

// The position in this list decides the cell, and some painters serve two names, so a change to
// GemHeap alters both "IAP_Gem50" and "IAP_Gem_M".
std::vector<Sprite> Products() {
    return {
        {"IAP_Gem50", GemHeap},
        {"IAP_Gem300", GemPouch},
        {"IAP_Gem1200", StarGemChest},
        {"IAP_Money5000", CoinStack},
        {"IAP_MoonStone5", MoonCluster},
        {"IAP_GiftStarter",
         [](engine::Image& i, int x, int y, int s) {
             GiftBox(i, x, y, s, {{206, 48, 70, 255}, {250, 204, 80, 255}, false});
         }},
        {"IAP_GiftExplorer",
         [](engine::Image& i, int x, int y, int s) {
             GiftBox(i, x, y, s, {{40, 140, 140, 255}, {120, 210, 90, 255}, true});
         }},
        {"IAP_Treasure1", TreasureChest},
        {"IAP_Treasure2", ClothPouch},
        {"IAP_Gem_S", [](engine::Image& i, int x, int y,
                         int s) { CurrencyPainter::PaintInto(i, x, y, s, artgen::Currency::Gem); }},
        {"IAP_Gem_M", GemHeap},
        {"IAP_Gem_L", GemPouch},
        {"IAP_Coin", CoinStack},
    };
}

std::vector<Sprite> Symbols() {
    return {
        {"Icon_Play", Play},
        {"Icon_Pause", Pause},
        {"Badge_Diff4",
         [](engine::Image& i, int x, int y, int s) {
             Badge(i, x, y, s, {150, 70, 210, 255}, 1);
         }},
        {"Badge_Diff5",
         [](engine::Image& i, int x, int y, int s) {
             Badge(i, x, y, s, {214, 44, 70, 255}, 2);
         }},
    };
}

// Expects at least one sprite, since the number of columns is worked out from the count and then
// used as a divisor.
bool WriteAtlas(ArtWriter& writer, const std::string& name, int cell, const std::vector<Sprite>& sprites) {
    const int count = static_cast<int>(sprites.size());
    // The smallest square that holds all the sprites, with unused rows dropped. The 13 products
    // give 4 columns and 4 rows, 768 x 768 pixels; the 4 symbols give 2 by 2, 256 x 256.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    engine::Image picture(columns * cell, rows * cell, {0, 0, 0, 0});
    std::string list = "{\n  \"texture\": \"" + name + ".png\",\n  \"sprites\": [";
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: product 6 goes to column 2 of row 1, at (384, 192).
        const int x = (i % columns) * cell;
        const int y = (i / columns) * cell;
        // The painter gets the whole sheet and not a cell of its own, so it must keep to the
        // square given by these three numbers.
        sprites[static_cast<size_t>(i)].paint(picture, x, y, cell);
        // The comma goes before every entry but the first, which leaves none after the last, as
        // JSON requires.
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + sprites[static_cast<size_t>(i)].name +
                "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
                ", \"w\": " + std::to_string(cell) + ", \"h\": " + std::to_string(cell) + "}";
    }
    list += "\n  ]\n}\n";
    const std::string base = std::string(ArtList::AtlasFolder) + name;
    // The list is written only when the picture was, because && stops at the first failure.
    return writer.WritePicture(base + ".png", picture) && writer.WriteText(base + ".json", list);
}

}  // namespace

bool ShopIconPainter::Write(ArtWriter& writer) {
    // &= runs the second atlas even when the first has failed, and the result is true only if both
    // were written.
    bool ok = WriteAtlas(writer, "IAPAtlas", ProductCell, Products());
    ok &= WriteAtlas(writer, "ShopAtlas", SymbolCell, Symbols());
    return ok;
}

}  // namespace artgen
