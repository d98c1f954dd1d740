/*
 * Draws the play field's pictures in memory and hands them back as a list of names and images.
 * Each drawing function makes its own transparent square image, lays an IconCanvas over it and
 * stacks Fill calls from back to front, so the order of the calls decides what covers what.
 * Coordinates have the centre at the origin with y pointing up, and shapes stay roughly within -1
 * to 1 whatever the pixel size. GamePainter::Paint pairs these functions with palettes and names;
 * no state survives between pictures.
 */
#include "tools/artgen/GamePainter.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

// Side in pixels of the notes, rings and bars. Shapes are given in canvas units, so changing it
// rescales these pictures without touching their geometry.
constexpr int kNote = 128;
constexpr Color kWhite{255, 255, 255, 255};
// White with zero alpha rather than black, so a gradient running from white to it loses only
// opacity and does not turn grey on the way.
constexpr Color kClear{255, 255, 255, 0};

struct Palette {
    Color outline;
    Color light;
    Color dark;
};

constexpr Palette kTap{{14, 40, 96, 255}, {140, 220, 255, 255}, {30, 110, 220, 255}};
constexpr Palette kEx{{90, 10, 60, 255}, {255, 170, 220, 255}, {220, 50, 140, 255}};
constexpr Palette kBig{{100, 60, 0, 255}, {255, 240, 150, 255}, {230, 150, 20, 255}};
constexpr Palette kDrag{{10, 70, 30, 255}, {170, 255, 180, 255}, {30, 170, 80, 255}};
constexpr Palette kArrow{{100, 40, 0, 255}, {255, 210, 140, 255}, {240, 120, 20, 255}};
constexpr Palette kHold{{50, 20, 100, 255}, {210, 180, 255, 255}, {120, 70, 220, 255}};
// Shared by the linked variant of each note kind, so a linked note is told apart from another by
// shape alone.
constexpr Palette kLinked{{110, 70, 0, 255}, {255, 250, 190, 255}, {250, 190, 40, 255}};

// Starts fully transparent, so whatever no Fill covers stays see-through. A caller that asks for
// another size must give IconCanvas the same number, as the 64 and 256 pixel pictures do.
engine::Image Square(int size = kNote) {
    return engine::Image(size, size, Color{0, 0, 0, 0});
}

// A round note: outline, a body lit from the top left, a white inner ring and a glint.
void RoundNote(IconCanvas& canvas, const Palette& palette, float radius) {
    canvas.Fill(C::Circle({0, 0}, radius), palette.outline);
    // The rest of the note scales from the body, not from the radius. With radius 0.92 the body is
    // about 0.79, which leaves an outline about 0.13 wide, and the white ring runs from about 0.40
    // to 0.49.
    const float body = radius * 0.86f;
    canvas.Fill(C::Circle({0, 0}, body),
                C::Radial({-0.3f * body, 0.35f * body}, body * 1.3f, palette.light, palette.dark));
    canvas.Fill(C::Minus(C::Circle({0, 0}, body * 0.62f), C::Circle({0, 0}, body * 0.5f)),
                Color{255, 255, 255, 220});
    canvas.Fill(C::Ellipse({-0.35f * body, 0.45f * body}, body * 0.28f, body * 0.12f, 35.0f),
                Color{255, 255, 255, 170});
}

engine::Image TapNote(const Palette& palette) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    RoundNote(canvas, palette, 0.92f);
    return image;
}

engine::Image ExNote(const Palette& palette) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    RoundNote(canvas, palette, 0.92f);
    // The double ring of a double (EX) note.
    canvas.Fill(C::Minus(C::Circle({0, 0}, 0.98f), C::Circle({0, 0}, 0.9f)), palette.light);
    // The star's outer radius of 0.34 stays inside the white ring, whose inner edge is at about
    // 0.40 for this radius.
    canvas.Fill(C::Polygon(C::Star({0, 0}, 0.34f, 0.12f)), kWhite);
    return image;
}

engine::Image BigNote(const Palette& palette) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    RoundNote(canvas, palette, 0.96f);
    const std::vector<P> star = C::Star({0, 0}, 0.5f, 0.2f);
    // The same star moved right and down serves as a shadow. It has to be filled before the bright
    // star, which then leaves only a thin edge of it showing.
    canvas.Fill(C::Shifted(C::Polygon(star), {0.04f, -0.04f}), Color{140, 80, 0, 200});
    canvas.Fill(C::Polygon(star), Color{255, 252, 220, 255});
    return image;
}

engine::Image DragNote(const Palette& palette) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    const std::vector<P> gem{{0, 0.8f}, {0.62f, 0}, {0, -0.8f}, {-0.62f, 0}};
    // The outline is the gem itself widened by 0.08 and painted first; the gradient gem then
    // covers all but that rim.
    canvas.Fill(C::Grown(gem, 0.08f), palette.outline);
    canvas.Fill(C::Polygon(gem), C::Linear({-0.6f, 0.6f}, palette.light, {0.6f, -0.6f}, palette.dark));
    canvas.Fill(C::Polygon({{0, 0.5f}, {0.22f, 0}, {0, -0.1f}, {-0.22f, 0}}), Color{255, 255, 255, 200});
    return image;
}

engine::Image HoldNote(const Palette& palette) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    // Smaller than the other round notes: a radius of 0.7 ends inside the 0.8 inner edge of
    // HoldRing, so the two do not touch when drawn at the same size and centre.
    RoundNote(canvas, palette, 0.7f);
    canvas.Fill(C::Circle({0, 0}, 0.18f), kWhite);
    return image;
}

// An arrow pointing up: a head and a stem with an outline.
engine::Image Arrow() {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    const std::vector<P> shape{{0, 0.95f},      {0.62f, 0.3f},  {0.24f, 0.3f}, {0.24f, -0.6f},
                               {-0.24f, -0.6f}, {-0.24f, 0.3f}, {-0.62f, 0.3f}};
    canvas.Fill(C::Grown(shape, 0.07f), Color{90, 30, 0, 255});
    canvas.Fill(C::Polygon(shape),
                C::Linear({0, 0.95f}, Color{255, 250, 220, 255}, {0, -0.6f}, Color{255, 150, 40, 255}));
    return image;
}

engine::Image Ring(float outer, float inner, Color color) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    // The inner radius must be below the outer one, otherwise the subtraction leaves nothing to
    // paint. The approach circle passes 0.98 and 0.94, a line only 0.04 wide.
    canvas.Fill(C::Minus(C::Circle({0, 0}, outer), C::Circle({0, 0}, inner)), color);
    return image;
}

engine::Image HoldRing(Color color) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    // The dark band is wider than the coloured one by 0.03 on either side (0.80 to 0.98 against
    // 0.83 to 0.95), which gives the ring a rim both inside and outside.
    canvas.Fill(C::Minus(C::Circle({0, 0}, 0.98f), C::Circle({0, 0}, 0.8f)), Color{30, 10, 60, 200});
    canvas.Fill(C::Minus(C::Circle({0, 0}, 0.95f), C::Circle({0, 0}, 0.83f)), color);
    return image;
}

engine::Image Needle() {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    // The needle starts at the image centre and points up, so turning the picture about its centre
    // sweeps the tip along the band of HoldRing.
    canvas.Fill(C::Polygon({{-0.07f, 0.0f}, {0.07f, 0.0f}, {0.04f, 0.98f}, {-0.04f, 0.98f}}), kWhite);
    canvas.Fill(C::Circle({0, 0.92f}, 0.09f), Color{255, 240, 160, 255});
    return image;
}

engine::Image Dot(Color color, float radius) {
    engine::Image image = Square(64);
    IconCanvas canvas(image, 0, 0, 64);
    canvas.Fill(C::Circle({0, 0}, radius),
                C::Radial({0, 0}, radius, color, Color{color.r, color.g, color.b, 0}));
    return image;
}

engine::Image Glow(Color core, Color halo) {
    engine::Image image = Square(64);
    IconCanvas canvas(image, 0, 0, 64);
    canvas.Fill(C::Circle({0, 0}, 1.0f), C::Radial({0, 0}, 1.0f, halo, Color{halo.r, halo.g, halo.b, 0}));
    // The core covers the middle of the halo, and its gradient centre sits slightly up and left so
    // that the orb looks lit from there.
    canvas.Fill(C::Circle({0, 0}, 0.42f), C::Radial({-0.1f, 0.1f}, 0.42f, kWhite, core));
    return image;
}

engine::Image Spark() {
    engine::Image image = Square(64);
    IconCanvas canvas(image, 0, 0, 64);
    canvas.Fill(C::Circle({0, 0}, 0.5f), C::Radial({0, 0}, 0.5f, Color{255, 255, 255, 160}, kClear));
    canvas.Fill(C::Polygon(C::Star({0, 0}, 0.98f, 0.14f)),
                C::Radial({0, 0}, 0.98f, kWhite, Color{255, 255, 255, 40}));
    return image;
}

// A falling note: a lane-wide rounded bar with an outline and a light top edge.
engine::Image Bar(const Palette& palette, float halfHeight) {
    engine::Image image = Square();
    IconCanvas canvas(image, 0, 0, kNote);
    const float h = halfHeight;
    // Builds a bar with round ends from a half width and a half height. Two half circles of 11
    // points each are listed in one turn, and the straight long edges arise where the polygon
    // joins them. The half width must not be below the half height, or the caps would cross; the
    // tallest bar here uses 0.98 and 0.5.
    auto pill = [](float w, float hh) {
        std::vector<P> points;
        constexpr int steps = 10;
        for (int i = 0; i <= steps; ++i) {
            // Runs from -90 to 90 degrees for the right cap; the second loop goes on from 90 to
            // 270 for the left one. Multiplying by pi first keeps the division in floating point,
            // whereas i / steps alone would be an integer division. For pill(0.98, 0.32) the cap's
            // centre is at x 0.66 and its points go from (0.66, -0.32) through (0.98, 0) to (0.66,
            // 0.32).
            const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / steps;
            points.push_back({w - hh + hh * std::cos(a), hh * std::sin(a)});
        }
        for (int i = 0; i <= steps; ++i) {
            const float a = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / steps;
            points.push_back({-w + hh + hh * std::cos(a), hh * std::sin(a)});
        }
        return points;
    };
    canvas.Fill(C::Polygon(pill(0.98f, h)), palette.outline);
    // The inset is 0.06 at the ends but a fifth of the half height above and below, so the outline
    // of a tall bar is thicker than that of a flat one.
    canvas.Fill(C::Polygon(pill(0.92f, h * 0.8f)), C::Linear({0, h}, palette.light, {0, -h}, palette.dark));
    canvas.Fill(C::Polygon(pill(0.8f, h * 0.2f)), Color{255, 255, 255, 200});
    return image;
}

engine::Image Strip(Color edge, Color middle) {
    engine::Image image = Square(64);
    IconCanvas canvas(image, 0, 0, 64);
    // Spans the full height with colour changing only across the width, so pieces set end to end
    // or stretched lengthways show no seam.
    canvas.Fill(C::Polygon({{-0.9f, -1}, {0.9f, -1}, {0.9f, 1}, {-0.9f, 1}}),
                C::Linear({-0.9f, 0}, edge, {0, 0}, middle));
    canvas.Fill(C::Polygon({{0, -1}, {0.9f, -1}, {0.9f, 1}, {0, 1}}),
                C::Linear({0, 0}, middle, {0.9f, 0}, edge));
    return image;
}

engine::Image Heart() {
    engine::Image image = Square(256);
    IconCanvas canvas(image, 0, 0, 256);
    // Two overlapping circles make the lobes and a triangle the point, joined into one region so
    // that the shadow and the gradient fill share exactly the same outline.
    auto heart = C::Both(C::Both(C::Circle({-0.32f, 0.25f}, 0.38f), C::Circle({0.32f, 0.25f}, 0.38f)),
                         C::Polygon({{-0.68f, 0.12f}, {0.68f, 0.12f}, {0, -0.8f}}));
    canvas.Fill(C::Shifted(heart, {0.03f, -0.03f}), Color{90, 0, 30, 160});
    canvas.Fill(heart, C::Radial({-0.3f, 0.35f}, 1.1f, Color{255, 170, 200, 255}, Color{220, 30, 90, 255}));
    return image;
}

engine::Image BigStar() {
    engine::Image image = Square(256);
    IconCanvas canvas(image, 0, 0, 256);
    std::vector<P> star;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees so that a tip points straight up, then steps by 36 degrees, with
        // even points on the outer radius and odd ones on the inner. Point 0 is (0, 0.95) and
        // point 1, at 126 degrees, is about (-0.25, 0.34).
        const float a = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / 5;
        const float r = i % 2 == 0 ? 0.95f : 0.42f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    canvas.Fill(C::Grown(star, 0.05f), Color{120, 70, 0, 255});
    canvas.Fill(C::Polygon(star),
                C::Radial({-0.2f, 0.3f}, 1.0f, Color{255, 250, 200, 255}, Color{250, 170, 20, 255}));
    return image;
}

engine::Image MusicNote() {
    engine::Image image = Square(256);
    IconCanvas canvas(image, 0, 0, 256);
    // One opaque colour for all parts, so the overlaps of heads, stems and beam do not show.
    const Color ink{60, 200, 255, 255};
    canvas.Fill(C::Ellipse({-0.35f, -0.55f}, 0.3f, 0.22f, 25.0f), ink);
    // The second head and stem are the first pair moved by (0.8, 0.15). The beam rises by the same
    // 0.15 and must follow if either pair is moved, since it hides the tops of both stems.
    canvas.Fill(C::Ellipse({0.45f, -0.4f}, 0.3f, 0.22f, 25.0f), ink);
    canvas.Fill(C::Polygon({{-0.12f, -0.5f}, {-0.04f, -0.5f}, {-0.04f, 0.7f}, {-0.12f, 0.7f}}), ink);
    canvas.Fill(C::Polygon({{0.68f, -0.35f}, {0.76f, -0.35f}, {0.76f, 0.85f}, {0.68f, 0.85f}}), ink);
    canvas.Fill(C::Polygon({{-0.12f, 0.58f}, {0.76f, 0.73f}, {0.76f, 0.92f}, {-0.12f, 0.77f}}), ink);
    return image;
}

engine::Image Burst() {
    engine::Image image = Square(256);
    IconCanvas canvas(image, 0, 0, 256);
    std::vector<P> rays;
    for (int i = 0; i < 24; ++i) {
        // 24 points 15 degrees apart, alternating between a long and a short radius, give 12 rays.
        // The gradient ends at zero alpha, so the rays fade out towards their tips.
        const float a = std::numbers::pi_v<float> * i / 12;
        const float r = i % 2 == 0 ? 0.98f : 0.55f;
        rays.push_back({r * std::cos(a), r * std::sin(a)});
    }
    canvas.Fill(C::Polygon(rays), C::Radial({0, 0}, 1.0f, Color{255, 255, 230, 255}, Color{255, 190, 40, 0}));
    return image;
}

}  // namespace

std::vector<GamePicture> GamePainter::Paint() {
    std::vector<GamePicture> pictures;
    // Takes both arguments by value and moves them into the list. Names are not checked, so a
    // repeated one would simply appear twice.
    auto add = [&](std::string name, engine::Image image) {
        pictures.push_back({std::move(name), std::move(image)});
    };
    add("WordNote", TapNote(kTap));
    add("WordNoteLinked", TapNote(kLinked));
    add("WordEXNote", ExNote(kEx));
    add("WordEXNoteLinked", ExNote(kLinked));
    add("WordBigNote", BigNote(kBig));
    add("WordBigNoteLinked", BigNote(kLinked));
    add("WordDragNote", DragNote(kDrag));
    add("WordDragNoteLinked", DragNote(kLinked));
    // The arrow note is a plain round note in orange; the arrow itself is the separate "Arrow"
    // picture. Its linked variant therefore has the same pixels as "WordNoteLinked".
    add("WordArrowNote", TapNote(kArrow));
    add("WordArrowNoteLinked", TapNote(kLinked));
    add("WordHoldNote", HoldNote(kHold));
    add("WordHoldNoteLinked", HoldNote(kLinked));
    add("Arrow", Arrow());
    add("TipCircle", Ring(0.98f, 0.94f, Color{255, 255, 255, 230}));
    add("HoldRing", HoldRing(Color{200, 160, 255, 255}));
    add("HoldRingLinked", HoldRing(Color{255, 220, 90, 255}));
    add("HoldNeedle", Needle());
    add("HoldHalo", Ring(0.99f, 0.7f, Color{200, 170, 255, 120}));
    add("NoteDot", Dot(kWhite, 0.9f));
    // The half height tells the falling kinds apart: 0.18 for drag, 0.32 for tap, arrow and hold,
    // 0.4 for EX and 0.5 for big. A linked bar has to keep the height of its plain partner, as the
    // colour no longer shows the kind.
    add("FallNote", Bar(kTap, 0.32f));
    add("FallNoteLinked", Bar(kLinked, 0.32f));
    add("FallEXNote", Bar(kEx, 0.4f));
    add("FallEXNoteLinked", Bar(kLinked, 0.4f));
    add("FallBigNote", Bar(kBig, 0.5f));
    add("FallBigNoteLinked", Bar(kLinked, 0.5f));
    add("FallDragNote", Bar(kDrag, 0.18f));
    add("FallDragNoteLinked", Bar(kLinked, 0.18f));
    add("FallArrowNote", Bar(kArrow, 0.32f));
    add("FallArrowNoteLinked", Bar(kLinked, 0.32f));
    add("FallHoldNote", Bar(kHold, 0.32f));
    add("FallHoldNoteLinked", Bar(kLinked, 0.32f));
    add("HoldStrip", Strip(Color{90, 50, 180, 230}, Color{180, 140, 255, 200}));
    add("HoldStripLinked", Strip(Color{180, 130, 20, 230}, Color{255, 230, 120, 200}));
    add("HoldStripSub", Strip(Color{220, 200, 255, 120}, Color{255, 255, 255, 230}));
    add("HoldStripSubLinked", Strip(Color{255, 240, 180, 120}, Color{255, 255, 255, 230}));
    add("TipPointMain", Glow(Color{120, 220, 255, 255}, Color{80, 180, 255, 180}));
    add("TipPointFree", Glow(Color{255, 200, 120, 255}, Color{255, 160, 60, 160}));
    add("Spark", Spark());
    add("SparkRing", Ring(0.95f, 0.75f, kWhite));
    add("SparkDot", Dot(kWhite, 0.95f));
    add("BigWordPicture1", Heart());
    add("BigWordPicture2", BigStar());
    add("BigWordPicture3", MusicNote());
    add("FullComboBurst", Burst());
    return pictures;
}

}  // namespace artgen
