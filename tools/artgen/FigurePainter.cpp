/*
 * Draws standing islanders and round head portraits from small colour tables, and returns them as
 * images with their paths. Paint picks a table entry by id, gives it a fresh clear image and a
 * canvas, and passes both to Character or Portrait. Those build the figure from back to front with
 * Shape, Round, Limb and Face, so a part covers whatever was drawn before it, and moving a call
 * changes what is hidden. Coordinates are fractions of the canvas around a centre at (0, 0), with
 * y growing upwards. The style or feature number in an entry chooses the hair, headgear and
 * carried things.
 */
#include "tools/artgen/FigurePainter.h"

#include <algorithm>
#include <array>
#include <functional>

#include "tools/artgen/IconCanvas.h"

namespace artgen {
namespace {

using Color = engine::Color32;
using P = IconPoint;
using C = IconCanvas;

constexpr Color kOutline{40, 26, 30, 255};
constexpr Color kEye{36, 26, 40, 255};
constexpr Color kWhite{255, 255, 255, 255};

// The box around the points, widened by `pad` on all sides. It starts from points[0], so the list
// must not be empty. `pad` has to cover the stroke's half-width, or the box would cut the stroke.
IconBounds Around(const std::vector<P>& points, float pad) {
    IconBounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const P& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.top = std::max(bounds.top, p.y);
    }
    return {bounds.left - pad, bounds.bottom - pad, bounds.right + pad, bounds.top + pad};
}

// Takes the larger radius in both directions, so the square would hold the ellipse at any
// rotation.
IconBounds AroundEllipse(P centre, float rx, float ry) {
    const float r = std::max(rx, ry);
    return {centre.x - r, centre.y - r, centre.x + r, centre.y + r};
}

// A paint that ignores the point it is asked about, for the Fill calls that also pass a box.
C::Paint Solid(Color color) {
    return [color](P) { return color; };
}

// The union of two regions. Both are moved into the returned function, so it doesn't depend on the
// caller's variables.
C::Region Either(C::Region a, C::Region b) {
    return [a = std::move(a), b = std::move(b)](P p) { return a(p) || b(p); };
}

// A filled shape with a dark edge of `edge` around it, lit from the top left.
void Shape(IconCanvas& canvas, const std::vector<P>& points, Color color, float edge = 0.012f) {
    // The dark, grown copy must come first: the coloured polygon then covers its middle and leaves
    // just the edge visible.
    canvas.Fill(C::Grown(points, edge), kOutline);
    // The gradient's ends are fixed on the canvas rather than on the shape, so a piece high on the
    // left comes out lighter than one low on the right, and the parts of a figure share one light.
    canvas.Fill(C::Polygon(points),
                C::Linear({-0.3f, 0.6f}, Lighter(color, 22), {0.3f, -0.6f}, Darker(color, 22)));
}

// An outlined ellipse, turned by `degrees`. The highlight sits 0.4 of each radius up and to the
// left and doesn't turn with it: for the islander's head at (0, 0.42) with radii 0.16 and 0.17 it
// lies at (-0.064, 0.488) and darkens over 1.6 * 0.17 = 0.272.
void Round(IconCanvas& canvas, P centre, float rx, float ry, Color color, float edge = 0.012f,
           float degrees = 0.0f) {
    canvas.Fill(C::Ellipse(centre, rx + edge, ry + edge, degrees), kOutline);
    canvas.Fill(C::Ellipse(centre, rx, ry, degrees),
                C::Radial({centre.x - rx * 0.4f, centre.y + ry * 0.4f}, std::max(rx, ry) * 1.6f,
                          Lighter(color, 25), Darker(color, 15)));
}

// A limb: a thick stroke along the points.
void Limb(IconCanvas& canvas, std::vector<P> points, float width, Color color) {
    const IconBounds bounds = Around(points, width + 0.012f);
    // All dark strokes are drawn before any coloured one. Drawing edge and colour segment by
    // segment would leave the next segment's edge as a dark line across the joint.
    for (size_t i = 1; i < points.size(); ++i)
        canvas.Fill(C::Grown({points[i - 1], points[i]}, width + 0.012f), Solid(kOutline), bounds);
    for (size_t i = 1; i < points.size(); ++i)
        canvas.Fill(C::Grown({points[i - 1], points[i]}, width), Solid(color), bounds);
}

// Two eyes with a glint, blushed cheeks and a smile, on a face centred at `c` of radius `r`.
void Face(IconCanvas& canvas, P c, float r) {
    // The sizes below are fractions of `r`, so the same face serves the islander (0.16) and the
    // portrait (0.38).
    const IconBounds bounds = AroundEllipse(c, r, r);
    for (float side : {-1.0f, 1.0f}) {
        const P eye{c.x + side * r * 0.38f, c.y - r * 0.02f};
        canvas.Fill(C::Ellipse(eye, r * 0.12f, r * 0.18f), Solid(kEye), bounds);
        // The glint is offset to the left in both eyes instead of being mirrored by `side`,
        // matching the light from the top left.
        canvas.Fill(C::Circle({eye.x - r * 0.04f, eye.y + r * 0.06f}, r * 0.05f), Solid(kWhite), bounds);
        canvas.Fill(C::Ellipse({c.x + side * r * 0.58f, c.y - r * 0.3f}, r * 0.16f, r * 0.08f),
                    Solid(Color{240, 120, 120, 110}), bounds);
    }
    // The smile is what remains of an ellipse after a wider one, set 0.1 r higher, is cut out. In
    // the middle it runs from 0.58 r to 0.46 r below the centre, and the corners turn up.
    canvas.Fill(C::Minus(C::Ellipse({c.x, c.y - r * 0.42f}, r * 0.26f, r * 0.16f),
                         C::Ellipse({c.x, c.y - r * 0.32f}, r * 0.3f, r * 0.14f)),
                Solid(Color{150, 60, 60, 255}), bounds);
}

// The colours of one islander. `style` selects the length of the tunic, the hair and the thing
// carried.
struct Islander {
    Color skin;
    Color hair;
    Color clothes;
    Color trim;
    Color legs;
    int style;
};

// Indexed by character id, and here `style` equals the index. Paint reads from FirstCharacter up
// to CharacterCount without a range check, so the table needs at least CharacterCount entries, in
// id order.
constexpr std::array<Islander, 4> kIslanders{{
    {{246, 206, 170, 255},
     {122, 72, 40, 255},
     {40, 150, 150, 255},
     {250, 214, 110, 255},
     {60, 70, 110, 255},
     0},
    {{250, 214, 182, 255},
     {244, 200, 80, 255},
     {236, 128, 44, 255},
     {255, 246, 220, 255},
     {90, 70, 50, 255},
     1},
    {{222, 180, 150, 255},
     {214, 220, 232, 255},
     {44, 60, 120, 255},
     {200, 170, 90, 255},
     {40, 40, 60, 255},
     2},
    {{200, 150, 112, 255}, {36, 30, 40, 255}, {200, 40, 56, 255}, {250, 210, 90, 255}, {50, 50, 70, 255}, 3},
}};

// A standing islander drawn on a 512-pixel canvas whose middle half is the picture.
void Character(IconCanvas& canvas, const Islander& who) {
    // Legs and shoes.
    for (float side : {-1.0f, 1.0f}) {
        // The legs start at -0.4, above the shorter hem at -0.44, so the tunic drawn later hides
        // their upper ends. Multiplying x by `side` mirrors the pair.
        Limb(canvas, {{side * 0.08f, -0.4f}, {side * 0.09f, -0.88f}}, 0.055f, who.legs);
        Round(canvas, {side * 0.1f, -0.92f}, 0.085f, 0.04f, Color{70, 44, 30, 255});
    }
    // Arms behind the body.
    for (float side : {-1.0f, 1.0f})
        Limb(canvas, {{side * 0.19f, 0.14f}, {side * 0.25f, -0.1f}, {side * 0.27f, -0.3f}}, 0.05f,
             who.clothes);
    for (float side : {-1.0f, 1.0f})
        Round(canvas, {side * 0.27f, -0.34f}, 0.045f, 0.045f, who.skin);
    // The body: a tunic (a long coat for style 2) with its trim and a belt.
    const float hem = who.style == 2 ? -0.66f : -0.44f;
    Shape(canvas,
          {{-0.2f, 0.18f}, {0.2f, 0.18f}, {0.17f, -0.08f}, {0.25f, hem}, {-0.25f, hem}, {-0.17f, -0.08f}},
          who.clothes);
    canvas.Fill(C::Polygon({{-0.25f, hem}, {0.25f, hem}, {0.245f, hem + 0.04f}, {-0.245f, hem + 0.04f}}),
                who.trim);
    canvas.Fill(C::Polygon({{-0.175f, -0.06f}, {0.175f, -0.06f}, {0.178f, -0.11f}, {-0.178f, -0.11f}}),
                Darker(who.trim, 30));
    canvas.Fill(C::Polygon({{-0.03f, -0.06f}, {0.03f, -0.06f}, {0.03f, -0.11f}, {-0.03f, -0.11f}}), who.trim);
    canvas.Fill(C::Polygon({{-0.06f, 0.18f}, {0.06f, 0.18f}, {0.0f, 0.06f}}), Lighter(who.clothes, 45));
    // The neck and the head.
    canvas.Fill(C::Polygon({{-0.04f, 0.16f}, {0.04f, 0.16f}, {0.04f, 0.27f}, {-0.04f, 0.27f}}),
                Darker(who.skin, 12));
    // The ponytail and the bun must be drawn before the head, which hides the part that overlaps
    // it.
    if (who.style == 0)  // the ponytail, behind the head
        Round(canvas, {0.17f, 0.36f}, 0.06f, 0.14f, who.hair, 0.012f, -25.0f);
    if (who.style == 3)  // the bun
        Round(canvas, {0.0f, 0.62f}, 0.08f, 0.07f, who.hair);
    Round(canvas, {0.0f, 0.42f}, 0.16f, 0.17f, who.skin);
    Face(canvas, {0.0f, 0.4f}, 0.16f);
    // The hair over the head.
    const C::Region cap =
        C::Minus(C::Ellipse({0.0f, 0.47f}, 0.175f, 0.15f), C::Ellipse({0.0f, 0.36f}, 0.17f, 0.12f));
    switch (who.style) {
        case 1:
            // Spiky hair instead of the cap. The outline and the fill list the same points, so a
            // change to one must be made in the other too. The last point, (0, 0.52), lifts the
            // lower edge to bare the forehead.
            canvas.Fill(C::Grown({{-0.17f, 0.46f},
                                  {-0.12f, 0.64f},
                                  {-0.06f, 0.56f},
                                  {0.0f, 0.68f},
                                  {0.06f, 0.56f},
                                  {0.13f, 0.63f},
                                  {0.17f, 0.46f},
                                  {0.0f, 0.52f}},
                                 0.01f),
                        kOutline);
            canvas.Fill(C::Polygon({{-0.17f, 0.46f},
                                    {-0.12f, 0.64f},
                                    {-0.06f, 0.56f},
                                    {0.0f, 0.68f},
                                    {0.06f, 0.56f},
                                    {0.13f, 0.63f},
                                    {0.17f, 0.46f},
                                    {0.0f, 0.52f}}),
                        who.hair);
            break;
        case 2:
            // The cap and the two side locks are filled as one region, so a single gradient runs
            // through them without a seam.
            canvas.Fill(Either(cap, Either(C::Ellipse({-0.15f, 0.34f}, 0.04f, 0.12f),
                                           C::Ellipse({0.15f, 0.34f}, 0.04f, 0.12f))),
                        C::Linear({0.0f, 0.62f}, Lighter(who.hair, 30), {0.0f, 0.22f}, Darker(who.hair, 20)));
            break;
        // Styles 0 and 3 come here: their ponytail or bun is already behind the head, and the
        // plain cap completes it.
        default:
            canvas.Fill(cap,
                        C::Linear({0.0f, 0.62f}, Lighter(who.hair, 25), {0.0f, 0.4f}, Darker(who.hair, 10)));
            break;
    }
    // What each carries.
    switch (who.style) {
        case 0: {  // a glowing lantern in the right hand
            // The glow fades to an alpha of 0 at its radius, so it ends without a visible rim; it
            // comes before the lantern so as not to tint it.
            canvas.Fill(C::Circle({0.3f, -0.46f}, 0.16f),
                        C::Radial({0.3f, -0.46f}, 0.16f, Color{255, 230, 140, 180}, Color{255, 230, 140, 0}));
            Shape(canvas, {{0.25f, -0.38f}, {0.35f, -0.38f}, {0.36f, -0.56f}, {0.24f, -0.56f}},
                  Color{250, 190, 70, 255});
            canvas.Fill(C::Grown({{0.27f, -0.34f}, {0.3f, -0.3f}, {0.33f, -0.34f}}, 0.008f), kOutline);
            break;
        }
        case 1:  // a kite on a string over the shoulder
            Shape(canvas, {{-0.36f, 0.3f}, {-0.28f, 0.44f}, {-0.2f, 0.3f}, {-0.28f, 0.14f}},
                  Color{90, 190, 220, 255});
            canvas.Fill(C::Grown({{-0.28f, 0.14f}, {-0.26f, -0.3f}}, 0.004f), kOutline);
            break;
        case 2:  // a mended net over the shoulder
            // Each pass adds one strand of either direction, moved on by 0.06: the steep ones step
            // to the right, the flat ones downwards, and together they form the mesh.
            for (int i = 0; i < 5; ++i) {
                const float t = static_cast<float>(i) * 0.06f;
                canvas.Fill(C::Grown({{-0.2f + t, 0.18f}, {0.02f + t, -0.2f}}, 0.006f),
                            Color{230, 210, 160, 230});
                canvas.Fill(C::Grown({{-0.18f, 0.12f - t}, {0.16f, 0.12f - t - 0.1f}}, 0.006f),
                            Color{230, 210, 160, 230});
            }
            break;
        case 3:  // a drum at the hip
            Round(canvas, {0.28f, -0.2f}, 0.12f, 0.05f, Color{240, 230, 200, 255});
            Shape(canvas, {{0.16f, -0.2f}, {0.4f, -0.2f}, {0.38f, -0.38f}, {0.18f, -0.38f}},
                  Color{180, 70, 40, 255});
            // The drum's skin is drawn after the body, whose top edge at -0.2 runs through the
            // middle of this ellipse; the front of the rim therefore lies over the body.
            Round(canvas, {0.28f, -0.2f}, 0.12f, 0.05f, Color{240, 230, 200, 255});
            for (float x : {0.22f, 0.28f, 0.34f})
                canvas.Fill(C::Grown({{x, -0.23f}, {x, -0.36f}}, 0.006f), who.trim);
            break;
        default:
            break;
    }
}

// The colours of one portrait. `feature` selects the headgear or other mark, and for 4 and 6 also
// a separate way through Portrait.
struct Avatar {
    Color back;
    Color skin;
    Color hair;
    Color shirt;
    int feature;
};

// Indexed by avatar id, with `feature` equal to the index, so it must hold at least AvatarCount
// entries in id order. The last entry uses the same colour for skin and hair, because the cat's
// face is painted with one and its ears with the other.
constexpr std::array<Avatar, 7> kAvatars{{
    {{70, 130, 210, 255}, {246, 206, 170, 255}, {120, 70, 40, 255}, {250, 250, 250, 255}, 0},
    {{80, 170, 100, 255}, {250, 214, 182, 255}, {240, 196, 80, 255}, {200, 120, 60, 255}, 1},
    {{240, 130, 70, 255}, {206, 156, 120, 255}, {40, 32, 40, 255}, {60, 110, 170, 255}, 2},
    {{30, 40, 90, 255}, {246, 206, 170, 255}, {150, 80, 40, 255}, {40, 150, 150, 255}, 3},
    {{20, 30, 70, 255}, {222, 180, 150, 255}, {70, 60, 60, 255}, {90, 90, 110, 255}, 4},
    {{230, 110, 150, 255}, {236, 190, 160, 255}, {250, 240, 240, 255}, {140, 60, 140, 255}, 5},
    {{110, 150, 170, 255}, {236, 180, 110, 255}, {236, 180, 110, 255}, {60, 80, 120, 255}, 6},
}};

void Portrait(IconCanvas& canvas, const Avatar& who) {
    // The darker disc shows as a ring 0.06 wide around the backdrop.
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.98f), Darker(who.back, 45));
    canvas.Fill(C::Circle({0.0f, 0.0f}, 0.92f),
                C::Radial({-0.3f, 0.4f}, 1.4f, Lighter(who.back, 35), who.back));
    if (who.feature == 4)  // the moon behind the diver
        canvas.Fill(C::Minus(C::Circle({0.5f, 0.5f}, 0.22f), C::Circle({0.6f, 0.58f}, 0.18f)),
                    Color{250, 240, 190, 255});
    const C::Region disc = C::Circle({0.0f, 0.0f}, 0.92f);
    // Shoulders, cut by the backdrop's round edge.
    canvas.Fill(C::Both(disc, C::Ellipse({0.0f, -0.95f}, 0.72f, 0.5f)), kOutline);
    canvas.Fill(C::Both(disc, C::Ellipse({0.0f, -0.95f}, 0.68f, 0.46f)),
                C::Linear({0.0f, -0.5f}, Lighter(who.shirt, 20), {0.0f, -1.0f}, Darker(who.shirt, 20)));
    if (who.feature == 6) {  // the cat's ears
        for (float side : {-1.0f, 1.0f}) {
            const std::vector<P> ear{{side * 0.18f, 0.46f}, {side * 0.5f, 0.78f}, {side * 0.52f, 0.3f}};
            Shape(canvas, ear, who.hair, 0.03f);
            canvas.Fill(C::Polygon({{side * 0.26f, 0.46f}, {side * 0.46f, 0.66f}, {side * 0.46f, 0.38f}}),
                        Color{250, 170, 170, 255});
        }
    }
    if (who.feature == 4) {  // the brass helmet around the face
        // The ball and the glass go in before the head, so the face appears inside the helmet.
        Round(canvas, {0.0f, 0.08f}, 0.56f, 0.56f, Color{200, 150, 60, 255}, 0.03f);
        canvas.Fill(C::Circle({0.0f, 0.08f}, 0.42f), Color{150, 200, 230, 255});
    }
    Round(canvas, {0.0f, 0.06f}, 0.38f, 0.4f, who.skin, 0.03f);
    Face(canvas, {0.0f, 0.02f}, 0.38f);
    if (who.feature == 4) {  // the helmet's glass
        // This ring spans 0.4 to 0.44 and is drawn after the face, so it covers the glass's edge
        // at 0.42 and frames the face.
        canvas.Fill(C::Minus(C::Circle({0.0f, 0.08f}, 0.44f), C::Circle({0.0f, 0.08f}, 0.4f)),
                    Color{120, 90, 40, 255});
        canvas.Fill(C::Ellipse({-0.18f, 0.28f}, 0.12f, 0.06f, 35.0f), Color{255, 255, 255, 150});
        for (float side : {-1.0f, 1.0f})
            Round(canvas, {side * 0.56f, 0.08f}, 0.06f, 0.06f, Color{220, 180, 80, 255}, 0.02f);
        // The helmet takes the place of hair, so the hair and the switch below are skipped.
        return;
    }
    if (who.feature == 6) {  // the cat's nose and whiskers
        canvas.Fill(C::Polygon({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.0f, -0.17f}}), Color{220, 90, 100, 255});
        for (float side : {-1.0f, 1.0f}) {
            canvas.Fill(C::Grown({{side * 0.12f, -0.14f}, {side * 0.5f, -0.08f}}, 0.01f), kOutline);
            canvas.Fill(C::Grown({{side * 0.12f, -0.18f}, {side * 0.5f, -0.22f}}, 0.01f), kOutline);
        }
        // A darker band across the brow stands in for hair, and the return below keeps the common
        // hair off the cat.
        canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.36f}, 0.36f, 0.12f), C::Ellipse({0.0f, 0.28f}, 0.36f, 0.1f)),
                    Darker(who.hair, 25));
        return;
    }
    // The hair.
    canvas.Fill(C::Minus(C::Ellipse({0.0f, 0.24f}, 0.42f, 0.36f), C::Ellipse({0.0f, 0.02f}, 0.38f, 0.3f)),
                C::Linear({0.0f, 0.6f}, Lighter(who.hair, 25), {0.0f, 0.2f}, Darker(who.hair, 10)));
    switch (who.feature) {
        case 0:  // a sailor's cap
            Shape(canvas, {{-0.4f, 0.38f}, {0.4f, 0.38f}, {0.3f, 0.62f}, {-0.3f, 0.62f}}, kWhite, 0.025f);
            canvas.Fill(C::Polygon({{-0.4f, 0.38f}, {0.4f, 0.38f}, {0.4f, 0.44f}, {-0.4f, 0.44f}}),
                        Color{40, 60, 130, 255});
            break;
        case 1:  // a leaf tucked in the hair
            Round(canvas, {0.3f, 0.5f}, 0.14f, 0.06f, Color{90, 190, 90, 255}, 0.02f, 40.0f);
            break;
        case 2:  // a headband
            // Uses the hair's outer ellipse again, so the band's ends follow the hair's outline;
            // the two must be changed together.
            canvas.Fill(C::Both(C::Ellipse({0.0f, 0.24f}, 0.42f, 0.36f),
                                C::Polygon({{-0.5f, 0.32f}, {0.5f, 0.32f}, {0.5f, 0.4f}, {-0.5f, 0.4f}})),
                        Color{250, 220, 80, 255});
            break;
        case 3:  // a small lantern glowing beside
            canvas.Fill(C::Circle({0.62f, -0.4f}, 0.3f),
                        C::Radial({0.62f, -0.4f}, 0.3f, Color{255, 230, 140, 220}, Color{255, 230, 140, 0}));
            Shape(canvas, {{0.52f, -0.28f}, {0.72f, -0.28f}, {0.74f, -0.56f}, {0.5f, -0.56f}},
                  Color{250, 190, 70, 255}, 0.02f);
            break;
        case 5:  // a crown of coral
            // The prongs start at 0.44 and the gold band, drawn afterwards from 0.4 to 0.48,
            // covers their feet.
            for (float x : {-0.24f, 0.0f, 0.24f})
                Shape(canvas,
                      {{x - 0.08f, 0.44f}, {x + 0.08f, 0.44f}, {x + 0.02f, 0.74f}, {x - 0.02f, 0.74f}},
                      Color{250, 110, 110, 255}, 0.02f);
            canvas.Fill(C::Polygon({{-0.34f, 0.4f}, {0.34f, 0.4f}, {0.34f, 0.48f}, {-0.34f, 0.48f}}),
                        Color{250, 200, 90, 255});
            break;
        default:
            break;
    }
}

}  // namespace

std::vector<FigurePicture> FigurePainter::Paint() {
    std::vector<FigurePicture> pictures;
    for (int id = FirstCharacter; id < CharacterCount; ++id) {
        engine::Image image(256, 512, {0, 0, 0, 0});
        // The square canvas is 512 pixels wide and starts 128 pixels left of the image, so the
        // image shows its middle half; whatever a figure draws further out falls outside the
        // picture.
        IconCanvas canvas(image, -128, 0, 512);
        Character(canvas, kIslanders[static_cast<size_t>(id)]);
        // The image is moved into the list, so all drawing on its canvas has to be finished by
        // this point.
        pictures.push_back({"Art/Character/Character_" + std::to_string(id) + ".png", std::move(image)});
    }
    for (int id = FirstAvatar; id < AvatarCount; ++id) {
        engine::Image image(128, 128, {0, 0, 0, 0});
        IconCanvas canvas(image, 0, 0, 128);
        Portrait(canvas, kAvatars[static_cast<size_t>(id)]);
        pictures.push_back({"Art/PlayerHead/PlayerHead_" + std::to_string(id) + ".png", std::move(image)});
    }
    return pictures;
}

}  // namespace artgen
