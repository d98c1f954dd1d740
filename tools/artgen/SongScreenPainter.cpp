/*
 * Draws the sprites of the song, intro and result screens from signed distance functions and packs
 * them into one atlas with a JSON list. A shape is a function giving the distance to its edge in
 * pixels, negative inside; Inside and Band turn it into coverage, and Canvas::Layer blends a paint
 * through that coverage. Each sprite function stacks its layers from back to front and converts
 * the result with Picture(); lettering is drawn on the finished image afterwards. Paint() collects
 * the sprites, finds a place for each and only then creates the sheet and copies them in.
 */
#include "tools/artgen/SongScreenPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/BitmapFont.h"

namespace artgen {
namespace {

using Color = engine::Color32;

// Colour and alpha from 0 to 1. The colour is not multiplied by its alpha; the blend in
// Canvas::Layer relies on that.
struct Rgb {
    float r, g, b, a;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    // Clamping lets callers pass a t outside 0 to 1 and get the nearer end colour, which the
    // rainbow in PlayMark depends on.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Takes the colour as 0xRRGGBB: 0xffd86a becomes 1.0, 0.847 and 0.416.
Rgb Hex(int rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// One sprite being drawn: pixels with (0, 0) at the top left, painted over in layers.
class Canvas {
public:
    // The vector sets every pixel to zero, so a new canvas is fully transparent.
    Canvas(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Covers what `coverage` (0..1 per pixel centre) says with the paint of that point.
    void Layer(const std::function<float(float, float)>& coverage,
               const std::function<Rgb(float, float)>& paint) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // Shapes are sampled at pixel centres, so a straight edge on a whole coordinate
                // falls between two pixels and stays sharp.
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                // The coverage functions return 0.5 minus a distance, which goes far beyond 0 to 1
                // away from the edge, so the clamp is needed.
                const float cover = std::clamp(coverage(px, py), 0.0f, 1.0f);
                if (cover <= 0.0f)
                    continue;
                Rgb source = paint(px, py);
                source.a *= cover;
                Rgb& target = pixels_[size_t(y) * width_ + x];
                // The usual "over" blend: half-transparent paint on a half-transparent pixel gives
                // 0.5 + 0.5 * 0.5 = 0.75.
                const float outA = source.a + target.a * (1.0f - source.a);
                // Paint without alpha on an empty pixel would make the blend divide by zero.
                if (outA <= 0.0f)
                    continue;
                auto blend = [&](float s, float t) {
                    return (s * source.a + t * target.a * (1.0f - source.a)) / outA;
                };
                // The braces build the complete new pixel before it is assigned, so all three
                // blends still read the old target.
                target = {blend(source.r, target.r), blend(source.g, target.g), blend(source.b, target.b),
                          outA};
            }
        }
    }
    void Layer(const std::function<float(float, float)>& coverage, Rgb color) {
        Layer(coverage, [color](float, float) { return color; });
    }

    engine::Image Picture() const {
        engine::Image image(width_, height_, {0, 0, 0, 0});
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Rgb& p = pixels_[size_t(y) * width_ + x];
                // Adding 0.5 before the cast rounds to the nearest value instead of cutting off:
                // 0.5 becomes 128.
                auto byte = [](float v) {
                    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
                };
                image.Set(x, y, Color{byte(p.r), byte(p.g), byte(p.b), byte(p.a)});
            }
        }
        return image;
    }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// Signed distance to a rounded rectangle centred at (cx, cy) with half sizes (hx, hy).
float RoundBox(float x, float y, float cx, float cy, float hx, float hy, float radius) {
    // Measures against a box made smaller by the radius, then takes the radius off again, which
    // rounds the corners. At the centre of a box with half sizes 50 and radius 10, qx and qy are
    // both -40 and the result is -50, the depth below the edge.
    const float qx = std::abs(x - cx) - hx + radius;
    const float qy = std::abs(y - cy) - hy + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a shape given by its signed distance: anti-aliased over one pixel.
std::function<float(float, float)> Inside(std::function<float(float, float)> distance) {
    // Coverage is full from half a pixel inside the edge, 0.5 on it and zero from half a pixel
    // outside.
    return [distance](float x, float y) { return 0.5f - distance(x, y); };
}
std::function<float(float, float)> Band(std::function<float(float, float)> distance, float width) {
    return [distance, width](float x, float y) {
        // The stroke lies wholly inside the shape: a width of 4 covers distances from -4 to 0. A
        // frame can therefore use the same box as its plate without making it larger.
        const float d = std::abs(distance(x, y) + width * 0.5f) - width * 0.5f;
        return 0.5f - d;
    };
}
std::function<float(float, float)> Box(const Canvas& c, float inset, float radius) {
    // The sizes are read here and copied into the function, so the result does not refer to the
    // canvas.
    const float cx = c.Width() / 2.0f;
    const float cy = c.Height() / 2.0f;
    return [=](float x, float y) { return RoundBox(x, y, cx, cy, cx - inset, cy - inset, radius); };
}
std::function<Rgb(float, float)> Vertical(const Canvas& c, Rgb top, Rgb bottom) {
    // The gradient spans the whole canvas and not the shape, so a plate inset by 10 pixels starts
    // a little way into it.
    const float h = static_cast<float>(c.Height());
    return [=](float, float y) { return Mix(top, bottom, y / h); };
}

// Text of the 5 x 7 font drawn centred at (cx, cy) with an outline, straight into the picture.
void Lettering(engine::Image& image, int cx, int cy, const std::string& text, int scale, Color fill,
               Color outline) {
    // Draws on an image and not on a Canvas, so it has to be called after Picture().
    const int width = BitmapFont::TextWidth(text, scale);
    const int x = cx - width / 2;
    const int y = cy - BitmapFont::GlyphHeight * scale / 2;
    // The outline is the text stamped 24 times around its place, up to two steps away. A step is a
    // third of the scale: 4 pixels at scale 12, so the outline is 8 wide, and 2 pixels at scale 6.
    // The fill must come last, over all the stamps.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx != 0 || dy != 0)
                BitmapFont::Draw(image, x + dx * std::max(1, scale / 3), y + dy * std::max(1, scale / 3),
                                 text, scale, outline);
    BitmapFont::Draw(image, x, y, text, scale, fill);
}

// A carousel cell: a dark rounded strip with a sheen, a frame, and a recessed square for the album.
engine::Image Cell(bool selected) {
    Canvas c(600, 130);
    const Rgb top = selected ? Hex(0x3b4f86) : Hex(0x243150);
    const Rgb bottom = selected ? Hex(0x1f2a52) : Hex(0x141c33);
    // The translucent black is 2 pixels larger than the plate on each side, so it remains as a
    // soft dark edge. The other panels begin in the same way.
    c.Layer(Inside(Box(c, 6, 26)), Hex(0x000000, 0.35f));
    c.Layer(Inside(Box(c, 8, 24)), Vertical(c, top, bottom));
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 300, 34, 270, 20, 18); }),
            Hex(0xffffff, 0.07f));
    c.Layer(Band(Box(c, 8, 24), selected ? 5.0f : 3.0f), selected ? Hex(0xffd86a) : Hex(0x7b8fc0, 0.9f));
    // The recess is 100 x 100 pixels with its corner at (22, 15); an album picture has to match
    // it.
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 72, 65, 50, 50, 10); }),
            Hex(0x0a0f1e, 0.85f));
    c.Layer(Band([](float x, float y) { return RoundBox(x, y, 72, 65, 50, 50, 10); }, 2.0f),
            Hex(0x9fb2e0, 0.6f));
    return c.Picture();
}

// The big panel of the selected song: a deep violet card with a lit top edge and a double frame.
engine::Image SongPanel() {
    Canvas c(760, 560);
    c.Layer(Inside(Box(c, 4, 40)), Hex(0x000000, 0.4f));
    c.Layer(Inside(Box(c, 10, 36)), Vertical(c, Hex(0x3a2c6e, 0.96f), Hex(0x151233, 0.96f)));
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 380, 60, 340, 40, 30); }),
            Hex(0xffffff, 0.06f));
    c.Layer(Band(Box(c, 10, 36), 4.0f), Hex(0xb9a6ff));
    // The inner line is inset 12 pixels further and has a smaller radius, so it follows the outer
    // frame around the corners.
    c.Layer(Band(Box(c, 22, 26), 1.5f), Hex(0xb9a6ff, 0.35f));
    return c.Picture();
}

// Entry 0 belongs to difficulty 1, which is why Tab subtracts one.
const Rgb kDifficulty[5] = {Hex(0x21703d), Hex(0x265ea8), Hex(0x99540d), Hex(0xb82e3d), Hex(0x7a3db8)};

// A difficulty tab: a slanted plate in the difficulty's colour, deepening downwards, with a light rim.
// White letters read on all of it.
engine::Image Tab(int difficulty) {
    // `difficulty` must be 1 to 5; it is not checked before it picks the colour.
    Canvas c(190, 96);
    const Rgb base = kDifficulty[difficulty - 1];
    const Rgb dark = Mix(base, Hex(0x000000), 0.35f);
    auto slanted = [](float x, float y) {
        // Shifts each row by its height above the middle: at y = 8 the plate sits 7.2 pixels to
        // the right, at y = 88 as far to the left. With that shift it still fits the 190-pixel
        // canvas.
        const float skew = (48.0f - y) * 0.18f;
        return RoundBox(x - skew, y, 95, 48, 82, 40, 14);
    };
    c.Layer(Inside(slanted), Vertical(c, base, dark));
    // The gloss is the same plate made 6 pixels smaller and cut off at y = 40. A distance of 1
    // counts as outside, so the rows below get no coverage.
    c.Layer(Inside([slanted](float x, float y) { return y < 40 ? slanted(x, y) + 6.0f : 1.0f; }),
            Hex(0xffffff, 0.08f));
    c.Layer(Band(slanted, 3.0f), Mix(base, Hex(0xffffff), 0.6f));
    return c.Picture();
}

// A rank plate: a hexagonal shield in the rank's metal with its letter.
engine::Image RankPlate(int rank) {
    // `rank` runs from 1 for "F" to 8 for "SSS" and picks both the letters and the two metal
    // shades; it is not checked.
    Canvas c(200, 200);
    static const char* const letters[8] = {"F", "D", "C", "B", "A", "S", "SS", "SSS"};
    static const int metals[8][2] = {{0x8a8f9c, 0x4a4e58}, {0x6fae7a, 0x2f6a3f}, {0x5d9be0, 0x28508e},
                                     {0xe06a6a, 0x8e2a2a}, {0xf08a40, 0x96461a}, {0xffd75e, 0xb07a10},
                                     {0xfff0a0, 0xd09a20}, {0xffe6ff, 0xb070e0}};
    // The larger of two edge distances: dy for the flat top and bottom, and the other term for the
    // slanted sides, with corners pointing left and right. The factors 0.866 and 0.5 form a unit
    // vector, so the result stays in pixels and can be shifted to grow or shrink the shield, as
    // the layers below do.
    auto hexagon = [](float x, float y) {
        const float dx = std::abs(x - 100.0f);
        const float dy = std::abs(y - 100.0f);
        return std::max(dx * 0.866f + dy * 0.5f, dy) - 86.0f;
    };
    c.Layer(Inside([hexagon](float x, float y) { return hexagon(x, y) - 6.0f; }), Hex(0x10131c));
    c.Layer(Inside(hexagon), Vertical(c, Hex(metals[rank - 1][0]), Hex(metals[rank - 1][1])));
    c.Layer(Inside([hexagon](float x, float y) { return y < 100 ? hexagon(x, y) + 10.0f : 1.0f; }),
            Hex(0xffffff, 0.22f));
    c.Layer(Band([hexagon](float x, float y) { return hexagon(x, y) + 12.0f; }, 2.5f), Hex(0xffffff, 0.55f));
    engine::Image picture = c.Picture();
    const std::string letter = letters[rank - 1];
    // Longer ranks use smaller letters to fit the shield: "A" is drawn at scale 12, "SS" at 9 and
    // "SSS" at 6.
    const int scale = letter.size() >= 3 ? 6 : letter.size() == 2 ? 9 : 12;
    Lettering(picture, 100, 102, letter, scale, Color{255, 255, 255, 255}, Color{30, 24, 40, 255});
    return picture;
}

// A play mark: a round badge (grey ring, green check, gold "FC", rainbow "AP").
engine::Image PlayMark(int kind) {
    // Kinds 0 and 1 return early because they carry no letters. Kind 2 and every other value share
    // the white ring and the lettering at the end.
    Canvas c(100, 100);
    auto disc = [](float x, float y) { return std::hypot(x - 50.0f, y - 50.0f) - 44.0f; };
    c.Layer(Inside([disc](float x, float y) { return disc(x, y) - 4.0f; }), Hex(0x0c0f18));
    if (kind == 0) {
        c.Layer(Inside(disc), Hex(0x5a5f6e));
        c.Layer(Band([disc](float x, float y) { return disc(x, y) + 8.0f; }, 6.0f), Hex(0xa0a6b6));
        return c.Picture();
    }
    if (kind == 1) {
        c.Layer(Inside(disc), Vertical(c, Hex(0x6fe08a), Hex(0x1f8a44)));
        // Distance to a line segment. Clamping t to the segment gives round ends, and `width` is
        // measured from the middle line, so 6 makes a stroke 12 pixels thick. The two strokes of
        // the check meet at (44, 68).
        auto stroke = [](float ax, float ay, float bx, float by, float width) {
            return [=](float x, float y) {
                const float vx = bx - ax, vy = by - ay;
                const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                return std::hypot(x - ax - vx * t, y - ay - vy * t) - width;
            };
        };
        c.Layer(Inside(stroke(28, 52, 44, 68, 6)), Hex(0xffffff));
        c.Layer(Inside(stroke(44, 68, 74, 34, 6)), Hex(0xffffff));
        return c.Picture();
    }
    if (kind == 2) {
        c.Layer(Inside(disc), Vertical(c, Hex(0xffe27a), Hex(0xc07a10)));
    } else {
        c.Layer(Inside(disc), [](float x, float y) {
            const float angle = std::atan2(y - 50.0f, x - 50.0f);
            // Turns the angle around the centre into 0 to 1. The inner Mix runs from pink to blue
            // over the first half and the outer one on to yellow over the second: t = 0.25 is
            // halfway from pink to blue, t = 0.75 halfway from blue to yellow.
            const float t = (angle + 3.14159f) / 6.28318f;
            return Mix(Mix(Hex(0xff7ad0), Hex(0x7ad8ff), t * 2.0f), Hex(0xfff07a), t * 2.0f - 1.0f);
        });
    }
    c.Layer(Band([disc](float x, float y) { return disc(x, y) + 6.0f; }, 3.0f), Hex(0xffffff, 0.8f));
    engine::Image picture = c.Picture();
    Lettering(picture, 50, 51, kind == 2 ? "FC" : "AP", 6, Color{255, 255, 255, 255}, Color{60, 30, 10, 255});
    return picture;
}

// The result's score panel: a wide glassy plate with a gold rule under the score line.
engine::Image ScorePanel() {
    Canvas c(880, 300);
    c.Layer(Inside(Box(c, 4, 30)), Hex(0x000000, 0.4f));
    c.Layer(Inside(Box(c, 10, 26)), Vertical(c, Hex(0x1d2a4e, 0.95f), Hex(0x0d1328, 0.95f)));
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 440, 40, 410, 26, 20); }),
            Hex(0xffffff, 0.06f));
    // The gold rule runs from x = 60 to 820 and from y = 193 to 199.
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 440, 196, 380, 3, 3); }),
            Hex(0xffd86a, 0.9f));
    c.Layer(Band(Box(c, 10, 26), 3.0f), Hex(0x8fb0ff));
    return c.Picture();
}

// The hit-count panel of the result: a tall plate with five lanes, one per count.
engine::Image CountsPanel() {
    Canvas c(560, 440);
    c.Layer(Inside(Box(c, 4, 28)), Hex(0x000000, 0.4f));
    c.Layer(Inside(Box(c, 10, 24)), Vertical(c, Hex(0x1d2a4e, 0.92f), Hex(0x0d1328, 0.92f)));
    const Rgb lanes[5] = {Hex(0xffd86a), Hex(0x7ad8ff), Hex(0x6fe08a), Hex(0xe06a6a), Hex(0xc9b8ff)};
    for (int i = 0; i < 5; ++i) {
        // The lane centres are 62, 141, 220, 299 and 378. Each lane is 60 high, which leaves gaps
        // of 19, and the last ends at 408, inside the frame.
        const float cy = 62.0f + static_cast<float>(i) * 79.0f;
        c.Layer(Inside([cy](float x, float y) { return RoundBox(x, y, 280, cy, 244, 30, 14); }),
                Hex(0xffffff, 0.05f));
        c.Layer(Inside([cy](float x, float y) { return RoundBox(x, y, 48, cy, 6, 24, 4); }), lanes[i]);
    }
    c.Layer(Band(Box(c, 10, 24), 3.0f), Hex(0x8fb0ff));
    return c.Picture();
}

// The start button: a green pill with a play triangle.
engine::Image PlayButton(bool enabled) {
    Canvas c(300, 110);
    c.Layer(Inside(Box(c, 4, 52)), Hex(0x000000, 0.4f));
    c.Layer(Inside(Box(c, 8, 48)),
            enabled ? Vertical(c, Hex(0x6fe08a), Hex(0x1f8a44)) : Vertical(c, Hex(0x8a8f9c), Hex(0x4a4e58)));
    c.Layer(Band(Box(c, 8, 48), 3.0f), Hex(0xffffff, 0.7f));
    // The inside of a left edge at x = 130 and two slanted edges that meet at x = 186. Their
    // factors form unit vectors, so the edges are as smooth as those of the boxes.
    auto triangle = [](float x, float y) {
        const float dx = x - 150.0f, dy = y - 55.0f;
        return std::max({-dx - 20.0f, dx * 0.5f + std::abs(dy) * 0.866f - 18.0f});
    };
    c.Layer(Inside(triangle), Hex(0xffffff));
    return c.Picture();
}

// The new-record ribbon: a red banner with folded ends and "NEW".
engine::Image NewRibbon() {
    Canvas c(240, 84);
    auto body = [](float x, float y) { return RoundBox(x, y, 120, 42, 96, 28, 6); };
    // One formula draws both ends, since |x - 120| mirrors it. They span 90 to 118 pixels from the
    // middle and narrow outwards beyond 104. They sit 6 pixels lower than the body and are painted
    // first, so the body covers their inner 6 pixels and they look folded behind it.
    auto tails = [](float x, float y) {
        const float dx = std::abs(x - 120.0f) - 104.0f;
        const float dy = std::abs(y - 48.0f);
        return std::max(std::max(dx - 14.0f, -dx - 14.0f), dy - 24.0f + std::max(0.0f, dx) * 0.9f);
    };
    c.Layer(Inside(tails), Hex(0x8e1f2a));
    c.Layer(Inside(body), Vertical(c, Hex(0xff6a6a), Hex(0xc02a3a)));
    c.Layer(Band(body, 2.5f), Hex(0xffd86a));
    engine::Image picture = c.Picture();
    Lettering(picture, 120, 43, "NEW", 6, Color{255, 255, 255, 255}, Color{90, 10, 20, 255});
    return picture;
}

// The intro card's frame: a wide card with a gold double frame and a light band where the title sits.
engine::Image CardFrame() {
    Canvas c(1100, 560);
    c.Layer(Inside(Box(c, 4, 36)), Hex(0x000000, 0.45f));
    c.Layer(Inside(Box(c, 12, 30)), Vertical(c, Hex(0x20305a, 0.97f), Hex(0x0c1228, 0.97f)));
    // The light band lies to the right, from x = 420 to 1060 and y = 100 to 240; text meant to sit
    // on it has to use that area.
    c.Layer(Inside([](float x, float y) { return RoundBox(x, y, 740, 170, 320, 70, 24); }),
            Hex(0xffffff, 0.06f));
    c.Layer(Band(Box(c, 12, 30), 4.0f), Hex(0xffd86a));
    c.Layer(Band(Box(c, 26, 20), 1.5f), Hex(0xffd86a, 0.45f));
    return c.Picture();
}

// A round button plate with a rim, for the back and exit buttons.
engine::Image RoundButton() {
    Canvas c(120, 120);
    auto disc = [](float x, float y) { return std::hypot(x - 60.0f, y - 60.0f) - 54.0f; };
    c.Layer(Inside([disc](float x, float y) { return disc(x, y) - 4.0f; }), Hex(0x000000, 0.45f));
    c.Layer(Inside(disc), Vertical(c, Hex(0x4a5a8a), Hex(0x1f2844)));
    c.Layer(Band(disc, 3.0f), Hex(0xc0d0ff));
    // An arrow pointing left: the head has its tip at x = 32 and its back at 62, and the shaft
    // runs from 54 to 90. The smaller of the two distances joins them into one shape. The factor
    // 0.78 is close to 1 / sqrt(1 + 0.8 * 0.8) and brings the slanted sides back to pixels.
    auto arrow = [](float x, float y) {
        const float dy = std::abs(y - 60.0f);
        const float head = std::max({32.0f - x, x - 62.0f, (dy - (x - 32.0f) * 0.8f) * 0.78f});
        const float shaft = RoundBox(x, y, 72, 60, 18, 7, 3);
        return std::min(head, shaft);
    };
    c.Layer(Inside(arrow), Hex(0xffffff));
    return c.Picture();
}

// The song-information button: a blue plate with a light rim and a round "i" badge on its left.
engine::Image InfoButton() {
    Canvas c(240, 70);
    c.Layer(Inside(Box(c, 2, 33)), Hex(0x000000, 0.4f));
    c.Layer(Inside(Box(c, 5, 30)), Vertical(c, Hex(0x5f8fe0), Hex(0x2a4a9a)));
    c.Layer(Band(Box(c, 5, 30), 2.5f), Hex(0xd8e6ff, 0.85f));
    auto badge = [](float x, float y) { return std::hypot(x - 36.0f, y - 35.0f) - 22.0f; };
    c.Layer(Inside(badge), Hex(0xffffff));
    // The dot and the stem use the plate's lower blue, so the "i" looks cut out of the white
    // badge.
    auto dot = [](float x, float y) { return std::hypot(x - 36.0f, y - 24.0f) - 3.8f; };
    auto stem = [](float x, float y) { return RoundBox(x, y, 36, 39, 3.5f, 9, 2); };
    c.Layer(Inside(dot), Hex(0x2a4a9a));
    c.Layer(Inside(stem), Hex(0x2a4a9a));
    return c.Picture();
}

struct Sprite {
    std::string name;
    engine::Image picture;
};

}  // namespace

PaintedAtlas SongScreenPainter::Paint() {
    // The order of these calls decides where each sprite lands. The number in a name is the
    // argument passed to the painter: tabs and ranks count from 1, marks from 0.
    std::vector<Sprite> sprites;
    sprites.push_back({"Panel_Song", SongPanel()});
    sprites.push_back({"Card_Frame", CardFrame()});
    sprites.push_back({"Panel_Score", ScorePanel()});
    sprites.push_back({"Panel_Counts", CountsPanel()});
    sprites.push_back({"Cell_Song", Cell(false)});
    sprites.push_back({"Cell_Selected", Cell(true)});
    for (int d = 1; d <= 5; ++d)
        sprites.push_back({"Tab_" + std::to_string(d), Tab(d)});
    for (int r = 1; r <= 8; ++r)
        sprites.push_back({"Rank_" + std::to_string(r), RankPlate(r)});
    for (int m = 0; m < 4; ++m)
        sprites.push_back({"Mark_" + std::to_string(m), PlayMark(m)});
    sprites.push_back({"Button_Play", PlayButton(true)});
    sprites.push_back({"Button_PlayOff", PlayButton(false)});
    sprites.push_back({"Ribbon_New", NewRibbon()});
    sprites.push_back({"Button_Round", RoundButton()});
    sprites.push_back({"Button_Info", InfoButton()});

    // Shelves, left to right, 2 pixels apart.
    constexpr int AtlasWidth = 2048;
    // (x, y) is the next free corner and `shelf` the height of the tallest sprite in the current
    // row.
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> places;
    for (const Sprite& sprite : sprites) {
        // Starts a new row when the sprite would cross the right edge, so no sprite may be wider
        // than the atlas. "Cell_Song" still fits at x = 1444, since 1444 + 600 = 2044, and
        // "Cell_Selected" then opens the row at y = 1004.
        if (x + sprite.picture.Width() > AtlasWidth) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        places.emplace_back(x, y);
        x += sprite.picture.Width() + 2;
        shelf = std::max(shelf, sprite.picture.Height());
    }
    // The places are worked out first because the height is known only after the last row; no gap
    // is added below it.
    PaintedAtlas painted{engine::Image(AtlasWidth, y + shelf, {0, 0, 0, 0}), {}, {}};
    std::string list = std::string("{\n  \"texture\": \"") + AtlasName + ".png\",\n  \"sprites\": [";
    for (size_t i = 0; i < sprites.size(); ++i) {
        // places[i] belongs to sprites[i], so both lists must stay in the same order.
        const auto [px, py] = places[i];
        painted.picture.Blit(sprites[i].picture, px, py);
        list += std::string(i ? "," : "") + "\n    {\"name\": \"" + sprites[i].name +
                "\", \"x\": " + std::to_string(px) + ", \"y\": " + std::to_string(py) +
                ", \"w\": " + std::to_string(sprites[i].picture.Width()) +
                ", \"h\": " + std::to_string(sprites[i].picture.Height()) + "}";
    }
    list += "\n  ]\n}\n";
    painted.list = std::move(list);
    return painted;
}

}  // namespace artgen
