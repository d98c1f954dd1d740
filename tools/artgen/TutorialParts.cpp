/*
 * Draws the shared pieces of the tutorial pages as stacks of filled shapes on a PanelCanvas, in
 * page units with y growing downward. No state is kept between calls, and a later fill covers an
 * earlier one, so the caller's order of calls sets the depth. Outlined pieces first fill a grown
 * copy of their silhouette in a dark colour and then the body over it, so they reach a few units
 * beyond the rectangle or points they are given.
 */
#include "tools/artgen/TutorialParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

using Color = engine::Color32;
using P = PanelPoint;
using C = PanelCanvas;

}  // namespace

engine::Image TutorialParts::Page() {
    return engine::Image(static_cast<int>(Width), static_cast<int>(Height), Color{0, 0, 0, 255});
}

void TutorialParts::Field(PanelCanvas& canvas) {
    canvas.Fill(C::Box(0, 0, Width, Height),
                C::Linear({0, 0}, Color{30, 40, 90, 255}, {0, Height}, Color{12, 16, 40, 255}));
    // The radius is 264, more than half the width, so the light runs off the left and right edges;
    // its alpha falls to 0 at the rim, which keeps the circle's edge from showing.
    canvas.Fill(
        C::Circle({Width / 2, Height / 2}, Width * 0.55f),
        C::Radial({Width / 2, Height / 2}, Width * 0.55f, Color{90, 110, 200, 60}, Color{90, 110, 200, 0}));
}

void TutorialParts::Frame(PanelCanvas& canvas, Color colour) {
    canvas.Fill(C::Outline(C::Box(2, 2, Width - 2, Height - 2, 12), 4), colour);
}

void TutorialParts::Finger(PanelCanvas& canvas, P tip, bool fromBelow) {
    const Color skin{250, 214, 184, 255};
    const Color shade{226, 176, 140, 255};
    // Heights above the tip, or below it when the hand comes from below.
    const float up = fromBelow ? -1.0f : 1.0f;
    // Only the vertical direction flips; the hand leans right either way. With tip.y 100, y(46) is
    // 54 for a hand above and 146 for one below.
    auto y = [&](float above) { return tip.y - up * above; };
    // The flip swaps which height is the upper edge, so min and max put them back in top, bottom
    // order.
    auto box = [&](float left, float above0, float right, float above1, float radius) {
        return C::Box(left, std::min(y(above0), y(above1)), right, std::max(y(above0), y(above1)), radius);
    };
    const PanelShape finger = C::Line({tip, {tip.x + 16, y(46)}}, 22);
    const PanelShape hand = box(tip.x + 6, 86, tip.x + 62, 36, 18);
    // Finger and hand are outlined as one union, so no dark line crosses the place where they
    // join.
    canvas.Fill(C::Grown(C::Either(finger, hand), 3), Outline);
    canvas.Fill(hand, C::Linear({tip.x, y(86)}, skin, {tip.x + 62, y(36)}, shade));
    canvas.Fill(finger, C::Linear({tip.x, y(46)}, skin, {tip.x + 20, tip.y}, shade));
    canvas.Fill(box(tip.x - 4, 12, tip.x + 8, 2, 4), Color{255, 236, 226, 255});
    for (int k = 1; k <= 2; ++k)
        canvas.Fill(C::Line({{tip.x + 14 + 14 * k, y(62)}, {tip.x + 14 + 14 * k, y(44)}}, 2), shade);
}

void TutorialParts::Touch(PanelCanvas& canvas, P at, float radius) {
    canvas.Glow(C::Circle(at, radius * 0.4f), radius, Color{255, 250, 200, 160});
    canvas.Fill(C::Outline(C::Circle(at, radius), 3), Color{255, 250, 200, 230});
    canvas.Fill(C::Polygon(C::Star(at, 8, radius * 1.3f, radius * 0.45f)), Color{255, 250, 220, 120});
}

void TutorialParts::Arrow(PanelCanvas& canvas, P from, P to, float width, Color colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // Equal points give no direction, and the divisions below would be by zero.
    if (length <= 0.0f)
        return;
    const float ux = dx / length, uy = dy / length;
    const float head = width * 2.2f;
    // The head is taken out of the arrow's length, so the point lands on `to`. From (0, 0) to
    // (100, 0) at width 10 the head is 22 long: base is (78, 0) and the barbs sit 15 to either
    // side of it.
    const P base{to.x - ux * head, to.y - uy * head};
    const std::vector<P> tip = {to,
                                {base.x - uy * width * 1.5f, base.y + ux * width * 1.5f},
                                {base.x + uy * width * 1.5f, base.y - ux * width * 1.5f}};
    const PanelShape shaft = C::Line({from, base}, width);
    const PanelShape shape = C::Either(shaft, C::Polygon(tip));
    canvas.Fill(C::Grown(shape, 2.5f), Outline);
    canvas.Fill(shape, C::Linear(from, C::Mix(colour, White, 0.25f), to, colour));
}

void TutorialParts::Sparkle(PanelCanvas& canvas, P at, float radius, Color colour) {
    canvas.Glow(C::Circle(at, radius * 0.3f), radius, C::WithAlpha(colour, 120));
    canvas.Fill(C::Polygon(C::Star(at, 4, radius, radius * 0.28f)), colour);
}

void TutorialParts::Panel(PanelCanvas& canvas, float left, float top, float right, float bottom, Color header,
                          float headerHeight) {
    const PanelShape panel = C::Box(left, top, right, bottom, 12);
    canvas.Fill(C::Grown(panel, 3), Outline);
    canvas.Fill(panel,
                C::Linear({0, top}, Color{252, 244, 224, 255}, {0, bottom}, Color{226, 212, 182, 255}));
    // Intersecting the band with the panel keeps its upper corners rounded while its lower edge
    // stays straight.
    canvas.Fill(C::Both(panel, C::Box(left, top, right, top + headerHeight)),
                C::Linear({0, top}, C::Mix(header, White, 0.2f), {0, top + headerHeight}, header));
    canvas.Fill(C::Box(left + 10, top + headerHeight * 0.35f, left + 10 + (right - left) * 0.4f,
                       top + headerHeight * 0.65f, 3),
                C::WithAlpha(White, 170));
}

void TutorialParts::Slot(PanelCanvas& canvas, float left, float top, float right, float bottom, bool lit) {
    const PanelShape slot = C::Box(left, top, right, bottom, 8);
    if (lit)
        canvas.Glow(slot, 8, Color{255, 220, 110, 200});
    canvas.Fill(C::Grown(slot, 2), lit ? Gold : Color{120, 100, 80, 255});
    canvas.Fill(slot, C::Linear({0, top}, Color{214, 196, 160, 255}, {0, bottom}, Color{188, 166, 126, 255}));
}

void TutorialParts::Button(PanelCanvas& canvas, float left, float top, float right, float bottom,
                           Color colour) {
    const PanelShape button = C::Box(left, top, right, bottom, (bottom - top) / 2);
    canvas.Fill(C::Grown(button, 2.5f), Outline);
    canvas.Fill(button, C::Linear({0, top}, C::Mix(colour, White, 0.3f), {0, bottom}, colour));
    canvas.Fill(C::Box(left + 8, top + 3, right - 8, top + (bottom - top) * 0.38f, (bottom - top) / 4),
                C::WithAlpha(White, 90));
}

void TutorialParts::Bar(PanelCanvas& canvas, float left, float top, float right, float bottom, float share,
                        Color fill) {
    const float radius = (bottom - top) / 2;
    const PanelShape bar = C::Box(left, top, right, bottom, radius);
    canvas.Fill(C::Grown(bar, 2), Outline);
    canvas.Fill(bar, Color{60, 54, 70, 255});
    const float end = left + (right - left) * std::clamp(share, 0.0f, 1.0f);
    // Clipping to the bar rounds the fill's left end and leaves its leading edge straight. A fill
    // of one unit or less is left out, so a share of 0 shows the empty trough.
    if (end > left + 1)
        canvas.Fill(C::Both(bar, C::Box(left, top, end, bottom)),
                    C::Linear({0, top}, C::Mix(fill, White, 0.35f), {0, bottom}, fill));
}

void TutorialParts::Clock(PanelCanvas& canvas, P centre, float radius) {
    canvas.Fill(C::Circle(centre, radius + 2.5f), Outline);
    canvas.Fill(C::Circle(centre, radius),
                C::Radial({centre.x - radius * 0.3f, centre.y - radius * 0.3f}, radius * 1.4f,
                          Color{255, 255, 250, 255}, Color{210, 214, 226, 255}));
    for (int hour = 0; hour < 12; ++hour) {
        // The angle runs clockwise from the top, hence sine for x and minus cosine for y: hour 3
        // gives a quarter turn and a dot straight right of the centre.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(hour) / 12.0f;
        const P outer{centre.x + std::sin(a) * radius * 0.85f, centre.y - std::cos(a) * radius * 0.85f};
        canvas.Fill(C::Circle(outer, radius * 0.06f), Outline);
    }
    canvas.Fill(C::Line({centre, {centre.x, centre.y - radius * 0.7f}}, radius * 0.12f), Outline);
    canvas.Fill(C::Line({centre, {centre.x + radius * 0.5f, centre.y}}, radius * 0.14f),
                Color{210, 60, 50, 255});
}

void TutorialParts::Trail(PanelCanvas& canvas, const std::vector<P>& points, float width, Color colour) {
    // Testing i + 1 keeps the loop correct for an empty list, where size() - 1 would wrap round;
    // fewer than two points draw nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const P a = points[i], b = points[i + 1];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A dash with its gap takes about three widths, and a short segment still gets one dash. A
        // length of 100 at width 4 gives 8 dashes, 12.5 from start to start and 6.875 long. The
        // width must be above zero, since it divides.
        const int dashes = std::max(1, static_cast<int>(length / (width * 3.0f)));
        for (int d = 0; d < dashes; ++d) {
            const float t0 = static_cast<float>(d) / dashes, t1 = t0 + 0.55f / dashes;
            canvas.Fill(C::Line({{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
                                 {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}},
                                width),
                        colour);
        }
    }
}

}  // namespace artgen
