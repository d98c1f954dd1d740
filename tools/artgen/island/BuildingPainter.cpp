/*
 * Draws a building as a stack of simple shapes, back to front. Draw picks five colours by style,
 * greys four of them at level 0, lays the shadow and calls the one function for the type. That
 * function works in building units through a Pen, which converts to canvas pixels and adds shading
 * and ink outlines. Paint wraps this for a single picture: a clear canvas, Draw, the stars, then
 * the image. Within a building function the order of calls decides what covers what.
 */
#include "tools/artgen/island/BuildingPainter.h"

#include <cmath>
#include <vector>

#include "tools/artgen/island/ArtCanvas.h"

namespace {

using engine::Color;
using engine::Vector2;

// The colours in which the two styles differ. Details with a fixed colour of their own, such as
// fire, crops or rubble, stay out of it and so ignore style and level.
struct Look {
    Color wall;
    Color roof;
    Color trim;
    Color ink;
    Color accent;
};

constexpr Look Wood{{0.80f, 0.58f, 0.36f},
                    {0.74f, 0.27f, 0.18f},
                    {0.96f, 0.88f, 0.68f},
                    {0.22f, 0.13f, 0.07f},
                    {0.26f, 0.56f, 0.86f}};
constexpr Look Stone{{0.72f, 0.72f, 0.74f},
                     {0.27f, 0.40f, 0.60f},
                     {0.94f, 0.94f, 0.96f},
                     {0.15f, 0.16f, 0.22f},
                     {0.86f, 0.52f, 0.18f}};

// The weights add up to 1, so a neutral grey keeps its brightness. A quarter of the original
// colour remains: the wooden roof has l = 0.40, which takes its red from 0.74 to about 0.48.
Color Grey(Color c) {
    const float l = c.r * 0.3f + c.g * 0.55f + c.b * 0.15f;
    return Mixed(c, {l, l, l, c.a}, 0.75f);
}

// Draws in building space: the middle of the ground line is (0, 0), y grows downwards, 100 units
// are the width of a level-3 building.
class Pen {
public:
    // The canvas is held by reference and must outlive the pen; the look is copied.
    Pen(ArtCanvas& canvas, Vector2 ground, float scale, Look look)
        : canvas_(canvas), ground_(ground), scale_(scale), look_(look) {}

    // With the ground at (80, 142) and scale 0.8, the point (-36, -46) lands on (51.2, 105.2).
    Vector2 P(float x, float y) const { return {ground_.x + x * scale_, ground_.y + y * scale_}; }
    float L(float v) const { return v * scale_; }
    const Look& look() const { return look_; }
    // The floor keeps the ink visible on small buildings; it takes over below a scale of about
    // 0.64.
    float Outline() const { return std::max(1.4f, 2.2f * scale_); }

    // (x, y) is the top-left corner, so a box that stands on the ground has y = -h.
    void Box(float x, float y, float w, float h, Color fill, float radius = 2.0f) {
        canvas_.RoundRect(P(x, y), {L(w), L(h)}, L(radius),
                          ArtCanvas::Linear(P(x, y), P(x, y + h), Shaded(fill, 1.12f), Shaded(fill, 0.82f)),
                          look_.ink, Outline());
    }
    // The points are taken by value because they are rewritten into pixels. Top and bottom must be
    // read before that, since P converts them again for the gradient.
    void Poly(std::vector<Vector2> points, Color fill) {
        float top = 1e9f;
        float bottom = -1e9f;
        for (Vector2& p : points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
            p = P(p.x, p.y);
        }
        canvas_.Polygon(points,
                        ArtCanvas::Linear(P(0, top), P(0, bottom), Shaded(fill, 1.15f), Shaded(fill, 0.85f)),
                        look_.ink, Outline());
    }
    // The highlight sits up and to the left by 0.35 r on both axes, about 0.5 r from the centre.
    // The far rim is therefore about 1.5 r away from it, which is the gradient's radius, so the
    // darkest tone falls right on that rim.
    void Disc(float x, float y, float r, Color fill) {
        canvas_.Circle(P(x, y), L(r),
                       ArtCanvas::Radial(P(x - r * 0.35f, y - r * 0.35f), L(r * 1.5f), Shaded(fill, 1.25f),
                                         Shaded(fill, 0.8f)),
                       look_.ink, Outline());
    }
    // Without an outline the width passed is 0, and the canvas then skips the stroke.
    void Oval(float x, float y, float rx, float ry, Color fill, bool outlined = true) {
        canvas_.Ellipse(
            P(x, y), {L(rx), L(ry)},
            ArtCanvas::Linear(P(x, y - ry), P(x, y + ry), Shaded(fill, 1.15f), Shaded(fill, 0.85f)),
            look_.ink, outlined ? Outline() : 0.0f);
    }
    void Stroke(float x0, float y0, float x1, float y1, float width, Color color) {
        canvas_.Line(P(x0, y0), P(x1, y1), L(width), color);
    }
    void Window(float x, float y, float w, float h) {
        Box(x, y, w, h, {0.98f, 0.88f, 0.46f}, 1.5f);
        // The bars come after the pane, or it would cover them.
        Stroke(x + w / 2, y, x + w / 2, y + h, 1.6f, look_.ink);
        Stroke(x, y + h / 2, x + w, y + h / 2, 1.6f, look_.ink);
    }
    // The door is a darker wall colour, so it follows the style and the greying of level 0.
    void Door(float x, float y, float w, float h) { Box(x, y, w, h, Shaded(look_.wall, 0.55f), 3.0f); }
    ArtCanvas& canvas() { return canvas_; }

private:
    ArtCanvas& canvas_;
    Vector2 ground_;
    float scale_;
    Look look_;
};

void House(Pen& pen) {
    const Look& k = pen.look();
    pen.Box(-36, -46, 72, 46, k.wall);
    // The eaves reach down to -44 while the wall ends at -46; this overlap hides the seam. The
    // chimney follows the roof and so stands in front of it.
    pen.Poly({{-46, -44}, {46, -44}, {0, -84}}, k.roof);
    pen.Box(16, -80, 10, 22, Shaded(k.wall, 0.7f), 1.0f);
    pen.Door(-10, -30, 20, 30);
    pen.Window(-30, -36, 14, 14);
    pen.Window(16, -36, 14, 14);
}

void Campfire(Pen& pen) {
    const Look& k = pen.look();
    // Nine stones, 40 degrees apart, on an oval 34 wide and 12 high to each side, which makes the
    // ring look as if it lies on the ground. Logs and flames come later and cover its middle.
    for (int i = 0; i < 9; ++i) {
        const float a = 3.14159f * 2.0f * static_cast<float>(i) / 9.0f;
        pen.Disc(std::cos(a) * 34.0f, -12.0f + std::sin(a) * 12.0f, 7.0f, {0.58f, 0.58f, 0.60f});
    }
    pen.Poly({{-30, -14}, {-24, -20}, {30, -6}, {24, 0}}, {0.50f, 0.32f, 0.16f});
    pen.Poly({{30, -14}, {24, -20}, {-30, -6}, {-24, 0}}, {0.56f, 0.36f, 0.18f});
    // The flame needs two separate colours and a red outline, which Poly does not offer, so its
    // points are converted here and go straight to the canvas. Since the fire takes nothing from
    // the look, it keeps burning in full colour at level 0.
    std::vector<Vector2> flame{{-18, -14}, {-20, -34}, {-8, -52}, {0, -74}, {10, -54}, {20, -36}, {18, -14}};
    for (Vector2& p : flame)
        p = pen.P(p.x, p.y);
    pen.canvas().Polygon(
        flame, ArtCanvas::Linear(pen.P(0, -74), pen.P(0, -12), {1.0f, 0.95f, 0.45f}, {0.92f, 0.28f, 0.08f}),
        {0.60f, 0.16f, 0.05f}, pen.Outline());
    std::vector<Vector2> core{{-8, -16}, {-8, -30}, {0, -46}, {8, -30}, {8, -16}};
    for (Vector2& p : core)
        p = pen.P(p.x, p.y);
    pen.canvas().Polygon(core, ArtCanvas::Solid({1.0f, 0.98f, 0.75f}));
    (void)k;
}

void MeetingPlace(Pen& pen) {
    const Look& k = pen.look();
    pen.Box(-44, -40, 88, 40, k.wall);
    // The thatch is a whole oval centred on the top of the wall, so its lower half hangs over the
    // front. The band and the door are drawn afterwards to stay visible.
    pen.Oval(0, -40, 50, 34, Mixed(k.roof, {0.86f, 0.72f, 0.36f}, 0.6f));
    pen.Box(-50, -42, 100, 6, k.trim, 1.0f);
    pen.Door(-12, -30, 24, 30);
    pen.Stroke(40, -2, 40, -92, 3.0f, k.ink);
    pen.Poly({{41, -92}, {64, -84}, {41, -76}}, k.accent);
    pen.Disc(0, -70, 6, k.trim);
}

void Storage(Pen& pen) {
    const Look& k = pen.look();
    pen.Box(-46, -50, 92, 50, k.wall);
    pen.Poly({{-52, -48}, {52, -48}, {40, -70}, {-40, -70}}, k.roof);
    pen.Box(-20, -38, 40, 38, Shaded(k.wall, 0.6f), 2.0f);
    // The braces run from corner to corner of the gate, so they must move with its box.
    pen.Stroke(-20, -38, 20, 0, 2.4f, k.trim);
    pen.Stroke(20, -38, -20, 0, 2.4f, k.trim);
    pen.Box(30, -18, 18, 18, {0.74f, 0.52f, 0.26f}, 1.0f);
    pen.Box(-50, -16, 16, 16, {0.70f, 0.48f, 0.24f}, 1.0f);
}

void Farmland(Pen& pen) {
    const Look& k = pen.look();
    pen.Poly({{-50, 0}, {50, 0}, {36, -46}, {-36, -46}}, {0.56f, 0.38f, 0.22f});
    for (int row = 0; row < 5; ++row) {
        const float y = -6.0f - static_cast<float>(row) * 9.0f;
        // Rows shorten with their distance as the field narrows: the nearest is 44 to each side at
        // y = -6, the fifth 32 at y = -42.
        const float half = 44.0f - static_cast<float>(row) * 3.0f;
        pen.Stroke(-half, y, half, y, 4.0f, {0.32f, 0.62f, 0.22f});
        // Plants start 6 in from the end and stand 12 apart; the nearest row gets seven, from -38
        // to 34.
        for (float x = -half + 6.0f; x < half; x += 12.0f)
            pen.canvas().Circle(pen.P(x, y - 2.0f), pen.L(3.2f), ArtCanvas::Solid({0.52f, 0.80f, 0.30f}));
    }
    // The fence comes last because it stands in front of the crops.
    for (float x : {-54.0f, -18.0f, 18.0f, 54.0f})
        pen.Box(x - 2.5f, -16, 5, 18, k.trim, 1.0f);
    pen.Stroke(-54, -12, 54, -12, 2.0f, k.trim);
}

void Barn(Pen& pen) {
    const Look& k = pen.look();
    // The fixed red has a weight of 0.7, so the barn reads as red in both styles and stays mostly
    // red at level 0.
    const Color red = Mixed(k.roof, {0.78f, 0.18f, 0.14f}, 0.7f);
    pen.Poly({{-40, 0}, {40, 0}, {40, -44}, {28, -66}, {0, -78}, {-28, -66}, {-40, -44}}, red);
    pen.Box(-16, -34, 32, 34, Shaded(red, 0.8f), 1.0f);
    pen.Stroke(-16, -34, 16, 0, 2.6f, k.trim);
    pen.Stroke(16, -34, -16, 0, 2.6f, k.trim);
    pen.Window(-7, -60, 14, 12);
    pen.Stroke(-40, -44, 40, -44, 2.2f, k.trim);
}

// The mast ends at -130, higher than the other buildings. At scale 1 on Paint's ground line of 142
// that leaves 12 pixels above it, so a taller shape could leave the picture.
void Lookout(Pen& pen) {
    const Look& k = pen.look();
    pen.Stroke(-24, 0, -12, -70, 4.0f, Shaded(k.wall, 0.7f));
    pen.Stroke(24, 0, 12, -70, 4.0f, Shaded(k.wall, 0.7f));
    pen.Stroke(-20, -20, 20, -44, 2.4f, Shaded(k.wall, 0.6f));
    pen.Stroke(20, -20, -20, -44, 2.4f, Shaded(k.wall, 0.6f));
    pen.Box(-24, -84, 48, 14, k.wall, 1.0f);
    pen.Stroke(-22, -84, -22, -100, 2.4f, k.ink);
    pen.Stroke(22, -84, 22, -100, 2.4f, k.ink);
    pen.Poly({{-30, -98}, {30, -98}, {0, -118}}, k.roof);
    pen.Stroke(0, -118, 0, -130, 2.0f, k.ink);
    pen.Poly({{1, -130}, {16, -125}, {1, -120}}, k.accent);
}

void WorkPlace(Pen& pen) {
    const Look& k = pen.look();
    // The chimney is drawn before the wall and the roof, which hide its foot.
    pen.Box(28, -74, 12, 30, Shaded(k.wall, 0.6f), 1.0f);
    // Each puff is higher, further to the side and larger than the last: radius 5 at (34, -82),
    // then 8 at (44, -100) for the third.
    for (int i = 0; i < 3; ++i)
        pen.canvas().Circle(pen.P(34.0f + i * 5.0f, -82.0f - i * 9.0f), pen.L(5.0f + i * 1.5f),
                            ArtCanvas::Solid({0.85f, 0.85f, 0.88f, 0.75f}));
    pen.Box(-42, -44, 84, 44, k.wall);
    pen.Poly({{-48, -42}, {48, -42}, {36, -62}, {-36, -62}}, k.roof);
    pen.Door(-34, -30, 22, 30);
    // The sign: a hammer over an anvil.
    pen.Box(0, -36, 34, 26, k.trim, 3.0f);
    pen.Poly({{6, -18}, {28, -18}, {24, -22}, {10, -22}}, {0.36f, 0.36f, 0.40f});
    pen.Stroke(10, -32, 24, -26, 2.4f, {0.50f, 0.32f, 0.16f});
    pen.Box(8, -35, 8, 6, {0.46f, 0.46f, 0.50f}, 1.0f);
}

// Points go in pairs, two on the outer radius and two at 0.78 of it, so the 24 points make six
// flat-topped teeth. Changing the count to one that four does not divide would leave a broken
// tooth.
void Gear(Pen& pen, float x, float y, float r, Color color) {
    std::vector<Vector2> teeth;
    for (int i = 0; i < 24; ++i) {
        const float a = 3.14159f * 2.0f * static_cast<float>(i) / 24.0f;
        const float rr = (i / 2) % 2 == 0 ? r : r * 0.78f;
        teeth.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    pen.Poly(teeth, color);
    pen.Disc(x, y, r * 0.32f, Shaded(color, 0.6f));
}

void MachineWorkPlace(Pen& pen) {
    const Look& k = pen.look();
    pen.Box(-44, -46, 88, 46, Mixed(k.wall, {0.55f, 0.58f, 0.62f}, 0.5f));
    pen.Poly({{-50, -44}, {50, -44}, {50, -56}, {-50, -56}}, k.roof);
    pen.Box(-30, -80, 10, 26, {0.42f, 0.44f, 0.48f}, 1.0f);
    pen.Stroke(-40, -12, 40, -12, 4.0f, {0.56f, 0.36f, 0.16f});
    pen.Door(-36, -30, 20, 30);
    // The gears are drawn last, so they lie over the wall, the roof and the belt.
    Gear(pen, 14, -34, 24, {0.78f, 0.62f, 0.22f});
    Gear(pen, 40, -60, 14, {0.62f, 0.64f, 0.70f});
}

void KitchenPlus(Pen& pen) {
    const Look& k = pen.look();
    pen.Box(-40, -44, 80, 44, k.wall);
    pen.Poly({{-46, -42}, {46, -42}, {0, -72}}, Mixed(k.roof, {0.90f, 0.62f, 0.20f}, 0.4f));
    pen.Box(-30, -76, 10, 24, Shaded(k.wall, 0.65f), 1.0f);
    for (int i = 0; i < 3; ++i)
        pen.canvas().Circle(pen.P(-25.0f - i * 3.0f, -84.0f - i * 9.0f), pen.L(4.5f + i * 1.5f),
                            ArtCanvas::Solid({0.95f, 0.95f, 0.97f, 0.7f}));
    // The pot on the fire in front.
    pen.Oval(18, -14, 18, 13, {0.30f, 0.30f, 0.34f});
    pen.Box(2, -26, 32, 5, {0.40f, 0.40f, 0.44f}, 2.0f);
    // The stew goes over the rim and has no outline, so it looks like the surface inside the pot.
    pen.canvas().Ellipse(pen.P(18, -24), {pen.L(13), pen.L(3)}, ArtCanvas::Solid({0.96f, 0.66f, 0.22f}));
    pen.Door(-30, -30, 20, 30);
}

void Institute(Pen& pen) {
    const Look& k = pen.look();
    // The walls use the trim colour instead of the wall colour, which makes this the palest
    // building of its style.
    pen.Box(-44, -40, 88, 40, k.trim);
    for (float x : {-34.0f, -14.0f, 6.0f, 26.0f})
        pen.Box(x, -38, 8, 38, Shaded(k.trim, 0.9f), 1.0f);
    pen.Oval(0, -44, 36, 30, Mixed(k.roof, {0.40f, 0.62f, 0.82f}, 0.5f));
    pen.Box(-46, -46, 92, 6, Shaded(k.trim, 0.8f), 1.0f);
    pen.Poly({{-4, -62}, {30, -84}, {34, -78}, {2, -56}}, {0.40f, 0.40f, 0.46f});
    // The flask sign.
    pen.Poly({{-6, -22}, {6, -22}, {6, -14}, {14, -2}, {-14, -2}, {-6, -14}}, {0.44f, 0.86f, 0.58f});
}

void PlayGround(Pen& pen) {
    const Look& k = pen.look();
    pen.Stroke(-46, 0, -36, -54, 3.2f, k.ink);
    pen.Stroke(-6, 0, -16, -54, 3.2f, k.ink);
    pen.Stroke(-38, -54, -14, -54, 3.2f, k.ink);
    pen.Stroke(-30, -54, -30, -22, 1.6f, k.ink);
    pen.Stroke(-22, -54, -22, -22, 1.6f, k.ink);
    pen.Box(-33, -24, 14, 4, k.accent, 1.0f);
    // The tower of the slide comes first, so the slope joins on top of its edge.
    pen.Poly({{4, 0}, {12, 0}, {12, -56}, {4, -56}}, k.wall);
    pen.Poly({{12, -56}, {22, -56}, {50, -4}, {50, 0}, {40, 0}}, {0.92f, 0.36f, 0.28f});
    pen.Disc(30, -12, 9, {0.98f, 0.80f, 0.22f});
}

void Ruins(Pen& pen) {
    // Scaffolding and rubble over the unbuilt site.
    const Color wood{0.62f, 0.44f, 0.24f};
    for (float x : {-40.0f, 0.0f, 40.0f})
        pen.Stroke(x, 0, x, -70, 3.0f, wood);
    pen.Stroke(-44, -36, 44, -36, 3.0f, wood);
    pen.Stroke(-44, -66, 44, -66, 3.0f, wood);
    pen.Stroke(-40, -36, 0, -66, 2.0f, wood);
    pen.Stroke(0, -36, 40, -66, 2.0f, wood);
    // Seven stones from x = -36 to 36, 12 apart, alternating between y = -4 and -8 to look piled
    // up.
    for (int i = 0; i < 7; ++i)
        pen.Disc(-36.0f + static_cast<float>(i) * 12.0f, -4.0f - static_cast<float>(i % 2) * 4.0f, 5.0f,
                 {0.56f, 0.54f, 0.52f});
}

void Star(ArtCanvas& canvas, Vector2 centre, float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // The first angle is straight up, because y grows downwards. Steps of 36 degrees alternate
        // between tip and notch, giving five points.
        const float a = -3.14159f / 2.0f + 3.14159f * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        points.push_back(centre + Vector2{std::cos(a) * r, std::sin(a) * r});
    }
    canvas.Polygon(points, ArtCanvas::Radial(centre, radius, {1.0f, 0.95f, 0.55f}, {0.95f, 0.66f, 0.12f}),
                   {0.45f, 0.28f, 0.05f}, 1.2f);
}

}  // namespace

bool BuildingPainter::Exists(int type, int style, int level) {
    return type >= 0 && type < TypeCount && style >= 0 && style < StyleCount && level >= 0 &&
           level <= MaxLevel;
}

// The check comes first because the switch has no case for a wrong type: its default would draw a
// playground for anything unknown. With the check, default stands for type 11 alone.
void BuildingPainter::Draw(ArtCanvas& canvas, Vector2 ground, float scale, int type, int style, int level) {
    if (!Exists(type, style, level))
        return;
    Look look = style == 0 ? Wood : Stone;
    // The ink is not greyed, so the outlines stay as strong as on finished buildings.
    if (level == 0)
        look = {Grey(look.wall), Grey(look.roof), Grey(look.trim), look.ink, Grey(look.accent)};
    Pen pen(canvas, ground, scale, look);
    // The shadow comes first so the building covers most of it. Its offset of 2 is in pixels and
    // does not scale.
    canvas.Ellipse(ground + Vector2{0.0f, 2.0f}, {62.0f * scale, 11.0f * scale},
                   ArtCanvas::Solid({0.0f, 0.0f, 0.0f, 0.28f}));
    switch (type) {
        case 0:
            House(pen);
            break;
        case 1:
            Campfire(pen);
            break;
        case 2:
            MeetingPlace(pen);
            break;
        case 3:
            Storage(pen);
            break;
        case 4:
            Farmland(pen);
            break;
        case 5:
            Barn(pen);
            break;
        case 6:
            Lookout(pen);
            break;
        case 7:
            WorkPlace(pen);
            break;
        case 8:
            MachineWorkPlace(pen);
            break;
        case 9:
            KitchenPlus(pen);
            break;
        case 10:
            Institute(pen);
            break;
        default:
            PlayGround(pen);
            break;
    }
    // The scaffolding stands in front, so it has to follow the building.
    if (level == 0)
        Ruins(pen);
}

engine::Image BuildingPainter::Paint(int type, int style, int level) {
    if (!Exists(type, style, level))
        return {};
    ArtCanvas canvas(Size, Size);
    // Levels 1, 2 and 3 give 0.8, 0.9 and 1.0; the ruin has the size of level 2.
    const float scale = level == 0 ? 0.9f : 0.8f + 0.1f * static_cast<float>(level - 1);
    Draw(canvas, {80.0f, 142.0f}, scale, type, style, level);
    // Stars fill from the right: x = 132, 115, 98. Level 0 gets none.
    for (int i = 0; i < level; ++i)
        Star(canvas, {132.0f - static_cast<float>(i) * 17.0f, 16.0f}, 8.5f);
    return canvas.ToImage();
}
