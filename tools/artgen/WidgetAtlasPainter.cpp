/*
 * Paints a set of small interface sprites in code and writes them as one transparent picture with
 * a JSON list of their rectangles. Sprites() pairs each name with a paint function, and Write()
 * gives each its own cell, filled row by row, adding the list entry in the same pass so that the
 * two outputs agree. The painters draw on a canvas whose centre is (0, 0), with y growing upward
 * and shapes kept within about 1 of the centre. They layer from back to front, so the order of
 * their fills matters.
 */
#include "tools/artgen/WidgetAtlasPainter.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/ArtList.h"
#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{24, 20, 34, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGlint{255, 255, 255, 170};

std::vector<P> Square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}
// The union of two regions.
C::Region Either(C::Region a, C::Region b) {
    // A region is a test on a point. Both operands are moved into the lambda, so the result owns
    // them and can be nested further or outlive the caller's locals.
    return [a = std::move(a), b = std::move(b)](P p) { return a(p) || b(p); };
}
// A tick of two strokes.
C::Region Tick(P start, P corner, P end, float width) {
    return Either(C::Grown({start, corner}, width), C::Grown({corner, end}, width));
}

// A square of half width `half` with corners rounded by `radius`.
C::Region Rounded(float half, float radius) {
    // Growing adds the radius back on each side: Rounded(0.96, 0.22) grows a square of 0.74 out to
    // 0.96. The radius must stay below `half`, or the inner square turns inside out.
    return C::Grown(Square(half - radius), radius);
}

// ---- frame back, plus, selection

void FrameBack(IconCanvas& canvas) {
    canvas.Fill(Rounded(0.96f, 0.22f), Color{150, 150, 160, 255});
    canvas.Fill(Rounded(0.86f, 0.16f),
                C::Linear({0.0f, 0.9f}, kWhite, {0.0f, -0.9f}, Color{205, 205, 212, 255}));
    canvas.Fill(C::Ellipse({-0.35f, 0.62f}, 0.38f, 0.1f, 8.0f), Color{255, 255, 255, 120});
}

void Plus(IconCanvas& canvas) {
    const std::vector<P> cross{{-0.2f, 0.7f},  {0.2f, 0.7f},   {0.2f, 0.2f},  {0.7f, 0.2f},
                               {0.7f, -0.2f},  {0.2f, -0.2f},  {0.2f, -0.7f}, {-0.2f, -0.7f},
                               {-0.2f, -0.2f}, {-0.7f, -0.2f}, {-0.7f, 0.2f}, {-0.2f, 0.2f}};
    canvas.Fill(C::Grown(cross, 0.08f), Color{40, 60, 90, 220});
    canvas.Fill(C::Polygon(cross), C::Linear({0.0f, 0.7f}, kWhite, {0.0f, -0.7f}, Color{190, 220, 255, 255}));
}

void SelectRing(IconCanvas& canvas) {
    const Color gold{255, 214, 70, 255};
    // Taking the inner square away leaves the middle unpainted, so whatever lies under the mark
    // stays visible.
    canvas.Fill(C::Minus(Rounded(0.98f, 0.2f), Rounded(0.86f, 0.14f)),
                C::Linear({-1.0f, 1.0f}, Lighter(gold, 40), {1.0f, -1.0f}, Darker(gold, 20)));
    // The tick in the top-right corner.
    canvas.Fill(C::Circle({0.66f, 0.66f}, 0.26f), Color{60, 150, 70, 255});
    canvas.Fill(Tick({0.52f, 0.68f}, {0.62f, 0.56f}, {0.8f, 0.8f}, 0.04f), kWhite);
}

void DefaultCheck(IconCanvas& canvas) {
    const Color gold{240, 190, 40, 255};
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.9f), Darker(gold, 45));
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.8f), C::Radial({-0.3f, 0.3f}, 1.0f, Lighter(gold, 50), gold));
    canvas.Fill(Tick({-0.45f, 0.05f}, {-0.12f, -0.32f}, {0.5f, 0.4f}, 0.1f), kWhite);
}

void MusicNote(IconCanvas& canvas) {
    const Color pink{236, 80, 160, 255};
    canvas.Fill(C::Polygon({{0.02f, -0.5f}, {0.14f, -0.5f}, {0.14f, 0.78f}, {0.02f, 0.78f}}),
                Darker(pink, 30));
    canvas.Fill(C::Polygon({{0.14f, 0.78f}, {0.62f, 0.48f}, {0.62f, 0.22f}, {0.14f, 0.5f}}), pink);
    canvas.Fill(C::Ellipse({-0.16f, -0.56f}, 0.34f, 0.24f, 25.0f), Darker(pink, 30));
    canvas.Fill(C::Ellipse({-0.16f, -0.56f}, 0.26f, 0.17f, 25.0f),
                C::Radial({-0.25f, -0.48f}, 0.4f, Lighter(pink, 50), pink));
}

// ---- quality badges and rarity outlines

const Color kQuality[4] = {{150, 150, 158, 255}, {0, 158, 15, 255}, {230, 40, 230, 255}, {204, 20, 20, 255}};

// The grade indexes kQuality unchecked, so it must be 0 to 3.
void QualityBadge(IconCanvas& canvas, int quality) {
    const Color color = kQuality[quality];
    const std::vector<P> gem{{0.0f, 0.9f}, {0.72f, 0.36f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.72f, 0.36f}};
    canvas.Fill(C::Grown(gem, 0.08f), kOutline);
    canvas.Fill(C::Polygon(gem),
                C::Linear({-0.7f, 0.9f}, Lighter(color, 55), {0.7f, -0.5f}, Darker(color, 25)));
    // The table facet.
    canvas.Fill(C::Polygon({{0.0f, 0.62f}, {0.38f, 0.3f}, {0.24f, -0.18f}, {-0.24f, -0.18f}, {-0.38f, 0.3f}}),
                Lighter(color, 30));
    canvas.Fill(C::Ellipse({-0.16f, 0.44f}, 0.16f, 0.06f, 35.0f), kGlint);
    // One pip per grade under the gem.
    const int pips = quality + 1;
    for (int i = 0; i < pips; ++i) {
        // Centres the row on x = 0: three pips land at -0.34, 0 and 0.34, four at -0.51, -0.17,
        // 0.17 and 0.51. The division is in float so that an even count straddles the middle, and
        // the step of 0.34 leaves a gap between pips 0.26 wide.
        const float x = (static_cast<float>(i) - (pips - 1) / 2.0f) * 0.34f;
        canvas.Fill(C::Circle({x, -0.76f}, 0.13f), kOutline);
        canvas.Fill(C::Circle({x, -0.76f}, 0.09f), Lighter(color, 40));
    }
}

void RarityOutline(IconCanvas& canvas, int quality) {
    // A negative grade means no rarity and has to return here, before the value is used as an
    // index.
    if (quality < 0) {
        canvas.Fill(C::Minus(Rounded(0.97f, 0.2f), Rounded(0.9f, 0.16f)), Color{140, 140, 150, 200});
        return;
    }
    const Color color = kQuality[quality];
    // Higher grades get a thicker ring: the outer edge stays at 0.96 while the inner one goes from
    // 0.88 at grade 0 to 0.79 at grade 3.
    const float inner = 0.88f - 0.03f * static_cast<float>(quality);
    if (quality >= 2)  // a soft glow outside the ring
        canvas.Fill(C::Minus(Rounded(1.0f, 0.24f), Rounded(0.96f, 0.22f)),
                    Color{color.r, color.g, color.b, 110});
    canvas.Fill(C::Minus(Rounded(0.96f, 0.22f), Rounded(inner, 0.16f)),
                C::Linear({-1.0f, 1.0f}, Lighter(color, 50), {1.0f, -1.0f}, Darker(color, 30)));
    if (quality == 3) {  // small gems at the corners of a legendary piece
        for (P corner : {P{-0.8f, 0.8f}, P{0.8f, 0.8f}, P{-0.8f, -0.8f}, P{0.8f, -0.8f}}) {
            canvas.Fill(C::Polygon({{corner.x, corner.y + 0.13f},
                                    {corner.x + 0.13f, corner.y},
                                    {corner.x, corner.y - 0.13f},
                                    {corner.x - 0.13f, corner.y}}),
                        Color{255, 220, 90, 255});
        }
    }
}

// ---- difficulty medals

void DifficultyBadge(IconCanvas& canvas, int difficulty) {
    const Color colors[5] = {{70, 180, 90, 255},
                             {60, 130, 230, 255},
                             {240, 150, 40, 255},
                             {220, 50, 60, 255},
                             {150, 70, 220, 255}};
    // Difficulties count from 1 to 5 while the table starts at 0; a value outside that range would
    // read past its ends.
    const Color color = colors[difficulty - 1];
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.94f), kOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.86f), Darker(color, 30));
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.74f), C::Radial({-0.3f, 0.35f}, 1.0f, Lighter(color, 45), color));
    canvas.Fill(C::Ellipse({-0.28f, 0.46f}, 0.26f, 0.1f, 30.0f), kGlint);
    // The pips of the level, on an arc.
    for (int i = 0; i < difficulty; ++i) {
        // The pips spread evenly about straight up, 0.32 of a half turn apart, running from right
        // to left. Difficulty 1 gives the angle 0.5 pi; difficulty 3 gives 0.18, 0.5 and 0.82 pi.
        const float angle =
            std::numbers::pi_v<float> * (0.5f + (static_cast<float>(i) - (difficulty - 1) / 2.0f) * 0.32f);
        const P at{0.46f * std::cos(angle), 0.46f * std::sin(angle) - 0.28f};
        canvas.Fill(C::Polygon(C::Star(at, 0.2f, 0.07f)), kWhite);
    }
}

// ---- seven-segment digits

void Digit(IconCanvas& canvas, int digit) {
    // Segments a b c d e f g, each on when the digit uses it.
    static const bool on[10][7] = {{1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1},
                                   {1, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1, 1},
                                   {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1},
                                   {1, 1, 1, 1, 0, 1, 1}};
    const float w = 0.42f;  // half width
    const float h = 0.78f;  // half height
    const float t = 0.11f;  // half thickness
    // Bars are hexagons with pointed ends, so neighbouring segments meet tip to tip: the top bar
    // and the upper right one share the point (w, h).
    auto horizontal = [&](float y) {
        return std::vector<P>{{-w, y}, {-w + t, y + t}, {w - t, y + t},
                              {w, y},  {w - t, y - t},  {-w + t, y - t}};
    };
    auto vertical = [&](float x, float y0, float y1) {
        return std::vector<P>{{x, y0}, {x + t, y0 + t}, {x + t, y1 - t},
                              {x, y1}, {x - t, y1 - t}, {x - t, y0 + t}};
    };
    // The order is that of the columns in the table: top, upper right, lower right, bottom, lower
    // left, upper left, middle. Digit 1 lights entries 1 and 2, the two bars on the right.
    const std::vector<P> segments[7] = {horizontal(h),   vertical(w, 0.0f, h),   vertical(w, -h, 0.0f),
                                        horizontal(-h),  vertical(-w, -h, 0.0f), vertical(-w, 0.0f, h),
                                        horizontal(0.0f)};
    const Color gold{255, 200, 40, 255};
    // The outlines are all laid down before the faces. In a single pass the outline of a later
    // segment would cut into the face of a neighbour already painted.
    for (int s = 0; s < 7; ++s) {
        if (on[digit][s])
            canvas.Fill(C::Grown(segments[s], 0.07f), kOutline);
    }
    for (int s = 0; s < 7; ++s) {
        if (on[digit][s])
            canvas.Fill(C::Polygon(segments[s]),
                        C::Linear({0.0f, h}, Lighter(gold, 60), {0.0f, -h}, Darker(gold, 25)));
    }
}

// ---- work-type attributes

void Badge(IconCanvas& canvas, Color color) {
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.96f), kOutline);
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.88f),
                C::Radial({-0.3f, 0.3f}, 1.2f, Lighter(color, 35), Darker(color, 20)));
}

// Each case lays its badge first, as the disc would otherwise cover the symbol. Values outside 0
// to 5 take the default leaf; Sprites() passes 6 for it.
void Attribute(IconCanvas& canvas, int workType) {
    switch (workType) {
        case 0: {  // all: a bright four-pointed star
            Badge(canvas, {120, 110, 200, 255});
            canvas.Fill(C::Polygon(C::Star({0.0f, 0.0f}, 0.72f, 0.22f)),
                        C::Radial({0.0f, 0.0f}, 0.7f, kWhite, Color{255, 230, 120, 255}));
            break;
        }
        case 1: {  // ground: a mountain with a snowy top
            Badge(canvas, {120, 170, 90, 255});
            canvas.Fill(C::Polygon({{-0.7f, -0.45f}, {-0.05f, 0.6f}, {0.7f, -0.45f}}),
                        Color{130, 92, 60, 255});
            canvas.Fill(C::Polygon({{-0.22f, 0.32f}, {-0.05f, 0.6f}, {0.13f, 0.31f}, {-0.05f, 0.38f}}),
                        kWhite);
            canvas.Fill(C::Polygon({{0.1f, -0.45f}, {0.42f, 0.1f}, {0.74f, -0.45f}}),
                        Color{100, 70, 46, 255});
            break;
        }
        case 2: {  // water: a drop
            Badge(canvas, {60, 120, 200, 255});
            // Circle and triangle form one region, so the gradient runs through unbroken. At the
            // triangle's base the circle reaches about 0.39 to each side, just over the triangle's
            // 0.38, so its corners do not stick out.
            canvas.Fill(
                Either(C::Circle({0.0f, -0.2f}, 0.42f),
                       C::Polygon({{-0.38f, -0.05f}, {0.0f, 0.7f}, {0.38f, -0.05f}})),
                C::Linear({0.0f, 0.7f}, Color{200, 240, 255, 255}, {0.0f, -0.6f}, Color{40, 140, 230, 255}));
            canvas.Fill(C::Ellipse({-0.15f, -0.15f}, 0.08f, 0.16f, -20.0f), kGlint);
            break;
        }
        case 3: {  // sky: a cloud
            Badge(canvas, {110, 180, 235, 255});
            // The rectangle fills the gaps between the puffs. Its bottom at -0.36 is level with
            // the lowest points of the two outer circles, which gives the cloud a flat base.
            const C::Region cloud = Either(
                Either(C::Circle({-0.3f, -0.08f}, 0.28f), C::Circle({0.05f, 0.12f}, 0.36f)),
                Either(C::Circle({0.38f, -0.1f}, 0.26f),
                       C::Polygon({{-0.3f, -0.36f}, {0.38f, -0.36f}, {0.38f, -0.1f}, {-0.3f, -0.1f}})));
            canvas.Fill(cloud, C::Linear({0.0f, 0.5f}, kWhite, {0.0f, -0.4f}, Color{200, 222, 245, 255}));
            break;
        }
        case 4: {  // legend: a crown
            Badge(canvas, {170, 60, 70, 255});
            const std::vector<P> crown{{-0.6f, -0.4f}, {-0.6f, 0.4f}, {-0.3f, 0.05f}, {0.0f, 0.55f},
                                       {0.3f, 0.05f},  {0.6f, 0.4f},  {0.6f, -0.4f}};
            canvas.Fill(C::Grown(crown, 0.05f), Color{110, 70, 10, 255});
            canvas.Fill(C::Polygon(crown), C::Linear({0.0f, 0.55f}, Color{255, 240, 150, 255}, {0.0f, -0.4f},
                                                     Color{220, 150, 20, 255}));
            canvas.Fill(C::Circle({0.0f, -0.12f}, 0.1f), Color{200, 30, 60, 255});
            break;
        }
        case 5: {  // artificial: a gear
            Badge(canvas, {120, 130, 145, 255});
            C::Region gear = C::Circle({0.0f, 0.0f}, 0.48f);
            for (int i = 0; i < 8; ++i) {
                const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 4.0f;
                const float c = std::cos(a);
                const float s = std::sin(a);
                // Turns a point given along and across the tooth into canvas coordinates. For i =
                // 2, a quarter turn, at(0.7, -0.08) becomes (0.08, 0.7).
                auto at = [&](float along, float across) {
                    return P{along * c - across * s, along * s + across * c};
                };
                // Each pass wraps the region so far in another union. The tooth starts at 0.4,
                // inside the disc of 0.48, so no gap opens at its root.
                gear = Either(
                    gear, C::Polygon({at(0.4f, -0.11f), at(0.7f, -0.08f), at(0.7f, 0.08f), at(0.4f, 0.11f)}));
            }
            canvas.Fill(C::Minus(gear, C::Circle({0.0f, 0.0f}, 0.2f)),
                        C::Linear({-0.6f, 0.6f}, Color{235, 240, 248, 255}, {0.6f, -0.6f},
                                  Color{140, 150, 165, 255}));
            break;
        }
        default: {  // collect: a leaf with its vein
            Badge(canvas, {200, 160, 70, 255});
            canvas.Fill(
                C::Ellipse({0.0f, 0.0f}, 0.66f, 0.32f, 40.0f),
                C::Linear({-0.5f, -0.5f}, Color{60, 140, 50, 255}, {0.5f, 0.5f}, Color{150, 220, 90, 255}));
            canvas.Fill(C::Grown({{-0.46f, -0.42f}, {0.44f, 0.4f}}, 0.03f), Color{40, 100, 40, 255});
            break;
        }
    }
}

// The name goes into the JSON without escaping, so it must hold no quotes or backslashes.
struct Sprite {
    std::string name;
    std::function<void(IconCanvas&)> paint;
};

// The position in this list decides the cell. Inserting an entry moves those after it, and a
// different count can change the number of columns, so a picture is valid only with the list
// written beside it.
std::vector<Sprite> Sprites() {
    std::vector<Sprite> sprites;
    sprites.push_back({"Frame_Back", FrameBack});
    // q is captured by value because the painters run later, in Write(), when the loop variable is
    // gone.
    for (int q = 0; q < 4; ++q)
        sprites.push_back({"Quality_" + std::to_string(q), [q](IconCanvas& c) { QualityBadge(c, q); }});
    sprites.push_back({"Rare_None", [](IconCanvas& c) { RarityOutline(c, -1); }});
    for (int q = 0; q < 4; ++q)
        sprites.push_back({"Rare_" + std::to_string(q), [q](IconCanvas& c) { RarityOutline(c, q); }});
    for (int d = 1; d <= 5; ++d)
        sprites.push_back({"Difficulty_" + std::to_string(d), [d](IconCanvas& c) { DifficultyBadge(c, d); }});
    for (int n = 0; n < 10; ++n)
        sprites.push_back({"Digit_" + std::to_string(n), [n](IconCanvas& c) { Digit(c, n); }});
    for (int w = 0; w < 7; ++w)
        sprites.push_back({"Attribute_" + std::to_string(w), [w](IconCanvas& c) { Attribute(c, w); }});
    sprites.push_back({"Icon_Plus", Plus});
    sprites.push_back({"Select_Mark", SelectRing});
    sprites.push_back({"Icon_Default", DefaultCheck});
    sprites.push_back({"MusicBonus", MusicNote});
    return sprites;
}

}  // namespace

bool WidgetAtlasPainter::Write(ArtWriter& writer) {
    const std::vector<Sprite> sprites = Sprites();
    const int count = static_cast<int>(sprites.size());
    // Takes the square root rounded up: 36 sprites give 6 columns and 6 rows. 37 would give 7
    // columns, and (37 + 6) / 7 rounds the rows up to 6, so no empty seventh row is added.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    engine::Image picture(columns * Cell, rows * Cell, {0, 0, 0, 0});
    std::string list = std::string("{\n  \"texture\": \"") + Name + ".png\",\n  \"sprites\": [";
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * Cell;
        const int y = (i / columns) * Cell;
        IconCanvas canvas(picture, x, y, Cell);
        sprites[static_cast<size_t>(i)].paint(canvas);
        // The comma goes before each entry but the first, so the array has no trailing comma,
        // which JSON forbids.
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + sprites[static_cast<size_t>(i)].name +
                "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
                ", \"w\": " + std::to_string(Cell) + ", \"h\": " + std::to_string(Cell) + "}";
    }
    list += "\n  ]\n}\n";
    const std::string base = std::string(ArtList::AtlasFolder) + Name;
    bool ok = writer.WritePicture(base + ".png", picture);
    // &= does not short-circuit: the list is written even when the picture fails, and the result
    // is true only if both succeeded.
    ok &= writer.WriteText(base + ".json", list);
    return ok;
}

}  // namespace artgen
