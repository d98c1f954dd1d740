/*
 * Draws the map editor's markers in code: round badges for the points, hunt icons, and the frame,
 * handle and ring used around them. Paint turns a name into a call to one drawing function, which
 * fills a new canvas from back to front and returns it as an image. The point and hunt icons start
 * with BadgeBase and place their symbol on it, and Arc adds the curved strokes that two of them
 * need. Names is the list that Exists searches, while Paint has its own chain of comparisons, so a
 * new marker has to be entered in both.
 */
#include "tools/artgen/island/MarkerPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/island/ArtCanvas.h"

namespace {

using engine::Color;
using engine::Vector2;

// Side of the square badge canvas in pixels. The shapes use literal positions around its centre
// (48, 48), so they don't follow a change of this value.
constexpr int Badge = 96;
const Color Ink{0.12f, 0.10f, 0.14f};
const Color White{1.0f, 1.0f, 1.0f};

// A round badge with a light rim, the ground every point icon stands on.
void BadgeBase(ArtCanvas& canvas, Color inner, Color outer) {
    // The shadow is the disc moved by (2, 4). It has to come first, so that the disc leaves only a
    // sliver of it visible at the lower right.
    canvas.Circle({50.0f, 52.0f}, 40.0f, ArtCanvas::Solid({0.0f, 0.0f, 0.0f, 0.3f}));
    canvas.Circle({48.0f, 48.0f}, 40.0f, ArtCanvas::Radial({38.0f, 36.0f}, 54.0f, inner, outer), White, 4.0f);
    // A clear fill leaves just the thin dark outline, at radius 43 outside the white rim. It
    // reaches about 91 of the canvas's 96 pixels, so there is little room for a larger badge.
    canvas.Circle({48.0f, 48.0f}, 43.0f, ArtCanvas::Solid({0, 0, 0, 0}), Ink, 1.6f);
}

// Strokes part of a circle with rounded ends. Angles are in radians and, as y points down, grow
// clockwise on the picture; `from` must not exceed `to`, and the sweep should stay below a full
// turn.
void Arc(ArtCanvas& canvas, Vector2 centre, float radius, float from, float to, float width, Color color) {
    const ArtCanvas::Distance distance = [=](Vector2 p) {
        const Vector2 d = p - centre;
        // The angle from the arc's start to the point, brought into 0 to one turn. The four added
        // turns keep fmod's input positive, since atan2 gives only -pi to pi. For the bow (1.9 to
        // 4.38) a point at the far end has atan2 about -1.90; less 1.9 that is -3.80, which
        // becomes 2.48, exactly the sweep.
        const float along = std::fmod(std::atan2(d.y, d.x) - from + 4.0f * 6.2831853f, 6.2831853f);
        if (along <= to - from)
            return std::fabs(d.Magnitude() - radius) - width * 0.5f;
        // Beyond the sweep the nearer end point decides, which gives each end a round cap of half
        // the width. Without this the stroke would have no distance to measure in its gap.
        const Vector2 a = centre + Vector2{std::cos(from), std::sin(from)} * radius;
        const Vector2 b = centre + Vector2{std::cos(to), std::sin(to)} * radius;
        return std::min((p - a).Magnitude(), (p - b).Magnitude()) - width * 0.5f;
    };
    // The bounds reach a whole width past the radius although the stroke needs only half, which
    // leaves a margin for its soft edge.
    canvas.Fill(distance,
                {centre.x - radius - width, centre.y - radius - width, centre.x + radius + width,
                 centre.y + radius + width},
                color);
}

engine::Image DramaPoint() {
    ArtCanvas canvas(Badge, Badge);
    BadgeBase(canvas, {0.78f, 0.56f, 0.98f}, {0.42f, 0.20f, 0.70f});
    // The tail comes before the bubble, whose lower edge at y 62 covers the tail's top at y 58.
    canvas.Polygon({{34.0f, 58.0f}, {44.0f, 58.0f}, {30.0f, 72.0f}}, ArtCanvas::Solid(White), Ink, 1.6f);
    canvas.RoundRect({22.0f, 24.0f}, {52.0f, 38.0f}, 12.0f,
                     ArtCanvas::Linear({0, 24}, {0, 62}, White, {0.88f, 0.86f, 0.94f}), Ink, 1.6f);
    // The corner radius is half the bar's width of 7, so its ends are full half circles. The bar
    // is centred on x 48, in line with the dot below.
    canvas.RoundRect({44.5f, 29.0f}, {7.0f, 20.0f}, 3.5f, ArtCanvas::Solid({0.50f, 0.22f, 0.78f}));
    canvas.Circle({48.0f, 55.0f}, 3.6f, ArtCanvas::Solid({0.50f, 0.22f, 0.78f}));
    return canvas.ToImage();
}

engine::Image MissionPoint() {
    ArtCanvas canvas(Badge, Badge);
    BadgeBase(canvas, {0.56f, 0.86f, 0.62f}, {0.16f, 0.52f, 0.30f});
    canvas.Ellipse({40.0f, 72.0f}, {12.0f, 4.0f}, ArtCanvas::Solid({0.0f, 0.0f, 0.0f, 0.35f}));
    canvas.RoundRect({36.0f, 20.0f}, {5.0f, 54.0f}, 2.0f, ArtCanvas::Solid({0.50f, 0.32f, 0.16f}), Ink, 1.4f);
    // The flag starts at x 41, the pole's right edge (36 + 5). The point (62, 36) lies further in
    // than its neighbours at x 72 and cuts the notch into the free end.
    canvas.Polygon({{41.0f, 22.0f}, {72.0f, 28.0f}, {62.0f, 36.0f}, {72.0f, 45.0f}, {41.0f, 46.0f}},
                   ArtCanvas::Linear({41, 22}, {72, 46}, {1.0f, 0.42f, 0.34f}, {0.80f, 0.10f, 0.12f}), Ink,
                   1.6f);
    canvas.Circle({38.5f, 19.0f}, 4.0f, ArtCanvas::Solid({1.0f, 0.84f, 0.30f}), Ink, 1.2f);
    return canvas.ToImage();
}

engine::Image RandomDramaPoint() {
    ArtCanvas canvas(Badge, Badge);
    BadgeBase(canvas, {0.98f, 0.84f, 0.48f}, {0.82f, 0.50f, 0.12f});
    const Color paper{0.99f, 0.95f, 0.84f};
    canvas.RoundRect({26.0f, 22.0f}, {44.0f, 52.0f}, 4.0f,
                     ArtCanvas::Linear({26, 0}, {70, 0}, paper, {0.90f, 0.82f, 0.64f}), Ink, 1.6f);
    // The two rolls are drawn over the sheet to hide its straight ends at y 22 and 74. They are 50
    // wide against the sheet's 44, so they stick out 3 pixels on both sides.
    canvas.Ellipse({48.0f, 22.0f}, {25.0f, 5.0f}, ArtCanvas::Solid({0.86f, 0.72f, 0.50f}), Ink, 1.4f);
    canvas.Ellipse({48.0f, 74.0f}, {25.0f, 5.0f}, ArtCanvas::Solid({0.86f, 0.72f, 0.50f}), Ink, 1.4f);
    const Color mark{0.76f, 0.38f, 0.06f};
    // The hook of a question mark, running clockwise from the left over the top to just past the
    // bottom. It ends near (49.5, 48.9), where the short stem below takes over at y 48. Moving one
    // means moving the other.
    Arc(canvas, {48.0f, 40.0f}, 9.0f, -3.3f, 1.4f, 6.0f, mark);
    canvas.RoundRect({45.0f, 48.0f}, {6.0f, 9.0f}, 2.5f, ArtCanvas::Solid(mark));
    canvas.Circle({48.0f, 63.0f}, 3.6f, ArtCanvas::Solid(mark));
    return canvas.ToImage();
}

engine::Image GameTaskPoint() {
    ArtCanvas canvas(Badge, Badge);
    BadgeBase(canvas, {0.52f, 0.78f, 0.98f}, {0.14f, 0.38f, 0.74f});
    canvas.RoundRect({26.0f, 20.0f}, {44.0f, 56.0f}, 5.0f, ArtCanvas::Solid({0.64f, 0.44f, 0.24f}), Ink,
                     1.6f);
    canvas.RoundRect({31.0f, 27.0f}, {34.0f, 44.0f}, 2.0f, ArtCanvas::Solid({0.99f, 0.99f, 0.97f}));
    // The clip spans y 16 to 26, so it sits across the board's top edge at y 20 and stops just
    // above the paper, which begins at 27.
    canvas.RoundRect({38.0f, 16.0f}, {20.0f, 10.0f}, 3.0f, ArtCanvas::Solid({0.72f, 0.74f, 0.78f}), Ink,
                     1.4f);
    // The ruled lines lie below the tick, whose lowest point is at y 50, so the two don't cross.
    for (float y : {58.0f, 64.0f})
        canvas.Line({35.0f, y}, {60.0f, y}, 2.0f, {0.62f, 0.66f, 0.74f});
    canvas.Line({36.0f, 42.0f}, {44.0f, 50.0f}, 5.0f, {0.18f, 0.66f, 0.28f});
    canvas.Line({44.0f, 50.0f}, {60.0f, 32.0f}, 5.0f, {0.18f, 0.66f, 0.28f});
    return canvas.ToImage();
}

engine::Image HuntIcon(int index) {
    ArtCanvas canvas(Badge, Badge);
    BadgeBase(canvas, {0.96f, 0.72f, 0.50f}, {0.62f, 0.28f, 0.12f});
    const Color dark{0.30f, 0.16f, 0.08f};
    // Only 0 to 2 have a case of their own; any other index gives the mushroom, so raising
    // HuntIconCount past 4 without a new case would repeat it.
    switch (index) {
        case 0:  // a paw print
            canvas.Ellipse({48.0f, 58.0f}, {14.0f, 11.0f}, ArtCanvas::Solid(dark));
            canvas.Ellipse({31.0f, 42.0f}, {5.5f, 7.0f}, ArtCanvas::Solid(dark));
            canvas.Ellipse({42.0f, 33.0f}, {5.5f, 7.5f}, ArtCanvas::Solid(dark));
            canvas.Ellipse({55.0f, 33.0f}, {5.5f, 7.5f}, ArtCanvas::Solid(dark));
            canvas.Ellipse({65.0f, 42.0f}, {5.5f, 7.0f}, ArtCanvas::Solid(dark));
            break;
        case 1:  // a bow with its arrow
            Arc(canvas, {58.0f, 48.0f}, 26.0f, 1.9f, 4.38f, 5.0f, {0.52f, 0.30f, 0.12f});
            canvas.Line({45.5f, 25.0f}, {45.5f, 71.0f}, 1.6f, {0.95f, 0.95f, 0.90f});
            canvas.Line({24.0f, 48.0f}, {72.0f, 48.0f}, 3.0f, dark);
            canvas.Polygon({{72.0f, 42.0f}, {82.0f, 48.0f}, {72.0f, 54.0f}},
                           ArtCanvas::Solid({0.70f, 0.72f, 0.76f}), dark, 1.2f);
            // The fourth point, (24, 48), pulls the back edge in to where the shaft begins and
            // gives the feathers their notch.
            canvas.Polygon({{20.0f, 42.0f}, {28.0f, 48.0f}, {20.0f, 54.0f}, {24.0f, 48.0f}},
                           ArtCanvas::Solid({0.90f, 0.26f, 0.20f}));
            break;
        case 2:  // a fish
            canvas.Ellipse({44.0f, 48.0f}, {20.0f, 12.0f},
                           ArtCanvas::Linear({0, 36}, {0, 60}, {0.56f, 0.78f, 0.96f}, {0.18f, 0.42f, 0.74f}),
                           dark, 1.6f);
            // The tail begins at x 62, inside the body's right end at 64, and is drawn over it so
            // that no gap shows between them.
            canvas.Polygon({{62.0f, 48.0f}, {76.0f, 36.0f}, {74.0f, 60.0f}},
                           ArtCanvas::Solid({0.22f, 0.46f, 0.78f}), dark, 1.6f);
            canvas.Circle({34.0f, 45.0f}, 3.0f, ArtCanvas::Solid(White), dark, 1.0f);
            break;
        default:  // a mushroom
            // The stem goes first: its top at y 46 disappears under the cap, which reaches down to
            // y 50.
            canvas.RoundRect({41.0f, 46.0f}, {14.0f, 24.0f}, 5.0f, ArtCanvas::Solid({0.98f, 0.94f, 0.84f}),
                             dark, 1.6f);
            canvas.Polygon({{22.0f, 50.0f},
                            {74.0f, 50.0f},
                            {70.0f, 38.0f},
                            {60.0f, 28.0f},
                            {48.0f, 24.0f},
                            {36.0f, 28.0f},
                            {26.0f, 38.0f}},
                           ArtCanvas::Linear({0, 24}, {0, 50}, {0.96f, 0.30f, 0.22f}, {0.72f, 0.10f, 0.10f}),
                           dark, 1.6f);
            for (Vector2 spot : {Vector2{38.0f, 36.0f}, Vector2{54.0f, 32.0f}, Vector2{62.0f, 42.0f}})
                canvas.Circle(spot, 3.6f, ArtCanvas::Solid(White));
            break;
    }
    return canvas.ToImage();
}

engine::Image AreaFrame() {
    constexpr int size = 64;
    ArtCanvas canvas(size, size);
    canvas.RoundRect({2.0f, 2.0f}, {60.0f, 60.0f}, 10.0f, ArtCanvas::Solid({1.0f, 1.0f, 1.0f, 0.55f}),
                     {1.0f, 1.0f, 1.0f, 1.0f}, 5.0f);
    canvas.RoundRect({8.0f, 8.0f}, {48.0f, 48.0f}, 6.0f, ArtCanvas::Solid({0, 0, 0, 0}),
                     {1.0f, 1.0f, 1.0f, 0.6f}, 1.6f);
    return canvas.ToImage();
}

engine::Image Handle() {
    constexpr int size = 32;
    ArtCanvas canvas(size, size);
    canvas.Circle({16.0f, 16.0f}, 11.0f,
                  ArtCanvas::Radial({12.0f, 12.0f}, 16.0f, White, {0.82f, 0.82f, 0.82f}), Ink, 2.4f);
    return canvas.ToImage();
}

engine::Image SelectRing() {
    // The canvas is 128 pixels wide, 32 more than a badge, with its centre at (64, 64). Drawn at
    // the same scale and centred on a badge, the ring of radius 56 runs outside the badge's
    // outermost line at 43.
    ArtCanvas canvas(Badge + 32, Badge + 32);
    canvas.Circle({64.0f, 64.0f}, 56.0f, ArtCanvas::Solid({0, 0, 0, 0}), {1.0f, 0.92f, 0.25f, 1.0f}, 7.0f);
    canvas.Circle({64.0f, 64.0f}, 61.0f, ArtCanvas::Solid({0, 0, 0, 0}), Ink, 1.6f);
    return canvas.ToImage();
}

}  // namespace

std::vector<std::string> MarkerPainter::Names() {
    std::vector<std::string> names{"DramaPoint", "AreaPoint_0", "AreaPoint_1", "GameTaskPoint",
                                   "AreaFrame",  "Handle",      "SelectRing"};
    // Hunt icons count from 0, and Paint's loop uses the same range.
    for (int i = 0; i < HuntIconCount; ++i)
        names.push_back("HuntIcon_" + std::to_string(i));
    return names;
}

// Looks in a freshly built Names list without painting anything. A name that only Paint knows
// would be reported as missing here.
bool MarkerPainter::Exists(const std::string& name) {
    const std::vector<std::string> names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

engine::Image MarkerPainter::Paint(const std::string& name) {
    if (name == "DramaPoint")
        return DramaPoint();
    // The names and the functions differ here: AreaPoint_0 is the flag badge and AreaPoint_1 the
    // scroll with the question mark.
    if (name == "AreaPoint_0")
        return MissionPoint();
    if (name == "AreaPoint_1")
        return RandomDramaPoint();
    if (name == "GameTaskPoint")
        return GameTaskPoint();
    if (name == "AreaFrame")
        return AreaFrame();
    if (name == "Handle")
        return Handle();
    if (name == "SelectRing")
        return SelectRing();
    for (int i = 0; i < HuntIconCount; ++i) {
        if (name == "HuntIcon_" + std::to_string(i))
            return HuntIcon(i);
    }
    // An unknown name gives an empty image and no error, so a caller that needs to tell can ask
    // Exists first.
    return {};
}
