/*
 * Draws smooth-edged shapes into an image by evaluating a signed distance at each pixel centre.
 * The shape functions return a distance function with a bounding box, and Outline, Grown, Minus,
 * Either, Both and Shifted wrap such functions into new ones, so nothing is drawn until Fill runs.
 * Fill visits only the box, turns distance into coverage and blends the paint's colour over the
 * existing pixel. Every shape's box must therefore enclose its whole inside, or the drawing is cut
 * off.
 */
#include "tools/artgen/PanelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tools/artgen/CanvasMath.h"

namespace artgen {
namespace {

using canvas::Clamp01;
using canvas::DistanceToSegment;
using canvas::InsidePolygon;
using canvas::Over;

PanelShape BoundsOf(const std::vector<PanelPoint>& points, float margin) {
    PanelShape shape;
    // The box starts inside out, so the first point sets all four sides.
    shape.left = shape.top = std::numeric_limits<float>::max();
    shape.right = shape.bottom = std::numeric_limits<float>::lowest();
    for (const PanelPoint& p : points) {
        shape.left = std::min(shape.left, p.x - margin);
        shape.top = std::min(shape.top, p.y - margin);
        shape.right = std::max(shape.right, p.x + margin);
        shape.bottom = std::max(shape.bottom, p.y + margin);
    }
    return shape;
}

}  // namespace

// Only a reference is kept, so the image has to outlive the canvas.
PanelCanvas::PanelCanvas(engine::Image& image) : image_(image) {}

void PanelCanvas::Fill(const PanelShape& shape, const Paint& paint) {
    // One pixel of extra room on each side, because the soft edge reaches half a pixel beyond the
    // shape. Clipping to the image lets shapes hang over its border, and a box entirely outside
    // gives empty loops.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top)) - 1);
    const int x1 = std::min(image_.Width(), static_cast<int>(std::ceil(shape.right)) + 1);
    const int y1 = std::min(image_.Height(), static_cast<int>(std::ceil(shape.bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const PanelPoint centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The distance gives the share of the pixel inside the edge.
            const float coverage = Clamp01(0.5f - shape.distance(centre));
            // The distance is measured from the pixel's centre: -0.5 or less covers it fully, 0
            // covers half and 0.5 or more nothing. Uncovered pixels skip the paint call.
            if (coverage <= 0.0f)
                continue;
            image_.Set(x, y, Over(image_.At(x, y), paint(centre), coverage));
        }
    }
}

void PanelCanvas::Fill(const PanelShape& shape, engine::Color32 color) {
    Fill(shape, [color](PanelPoint) { return color; });
}

void PanelCanvas::Glow(const PanelShape& shape, float spread, engine::Color32 color) {
    // The halo supplies the larger box and outer edge, while the fade below still measures from
    // the original shape.
    const PanelShape halo = Grown(shape, spread);
    Fill(halo, [&shape, spread, color](PanelPoint p) {
        // Inside the shape the distance is negative and clamps to 0, so the colour keeps its full
        // alpha there. Squaring softens the outer end: halfway out, an alpha of 160 drops to 40.
        // The spread is a divisor and must be above zero.
        const float fade = 1.0f - Clamp01(shape.distance(p) / spread);
        return WithAlpha(color, static_cast<int>(std::lround(color.a * fade * fade)));
    });
}

PanelShape PanelCanvas::Box(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2.0f;
    const float cy = (top + bottom) / 2.0f;
    const float hx = (right - left) / 2.0f;
    const float hy = (bottom - top) / 2.0f;
    // A radius larger than half a side would turn the corners inside out, so it is capped there.
    const float r = std::min({radius, hx, hy});
    return {[=](PanelPoint p) {
                // Distance to the box shrunk by r, from which r is then taken off again to round
                // the corners. For a 24 by 16 box with r = 8, the middle of the right side gives
                // qx = 8, qy = 0 and so 8 - 8 = 0, on the edge.
                const float qx = std::fabs(p.x - cx) - hx + r;
                const float qy = std::fabs(p.y - cy) - hy + r;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            left, top, right, bottom};
}

PanelShape PanelCanvas::Circle(PanelPoint centre, float radius) {
    return {[=](PanelPoint p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; },
            centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

PanelShape PanelCanvas::Polygon(std::vector<PanelPoint> points) {
    // The bounds have to be taken before the points are moved into the function below.
    PanelShape shape = BoundsOf(points, 0.0f);
    shape.distance = [points = std::move(points)](PanelPoint p) {
        float nearest = std::numeric_limits<float>::max();
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            nearest = std::min(nearest, DistanceToSegment(p, points[j], points[i]));
        return InsidePolygon(points, p) ? -nearest : nearest;
    };
    return shape;
}

PanelShape PanelCanvas::Line(std::vector<PanelPoint> points, float width, bool closed) {
    PanelShape shape = BoundsOf(points, width / 2.0f);
    shape.distance = [points = std::move(points), half = width / 2.0f, closed](PanelPoint p) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        // With two points the closing segment would repeat the only one. A single point has no
        // segment at all and draws nothing.
        if (closed && points.size() > 2)
            nearest = std::min(nearest, DistanceToSegment(p, points.back(), points.front()));
        return nearest - half;
    };
    return shape;
}

PanelShape PanelCanvas::Outline(const PanelShape& shape, float width) {
    PanelShape band = shape;
    band.distance = [distance = shape.distance, width](PanelPoint p) {
        const float d = distance(p);
        // Inside means d between -width and 0. For a width of 4, d = -2 gives -2, in the band, and
        // d = -5 gives 1, in the hollow middle. The band never leaves the shape, so its box still
        // fits.
        return std::max(d, -d - width);
    };
    return band;
}

PanelShape PanelCanvas::Grown(const PanelShape& shape, float amount) {
    PanelShape grown = shape;
    grown.distance = [distance = shape.distance, amount](PanelPoint p) { return distance(p) - amount; };
    // Shrinking leaves the box as it is: larger than needed, but still enclosing the shape.
    const float margin = std::max(amount, 0.0f);
    grown.left -= margin;
    grown.top -= margin;
    grown.right += margin;
    grown.bottom += margin;
    return grown;
}

PanelShape PanelCanvas::Minus(const PanelShape& shape, const PanelShape& cut) {
    PanelShape rest = shape;
    // Negating the cut's distance swaps its inside and outside, and the larger value demands both
    // conditions. Cutting only removes area, so the first shape's box is enough.
    rest.distance = [a = shape.distance, b = cut.distance](PanelPoint p) { return std::max(a(p), -b(p)); };
    return rest;
}

PanelShape PanelCanvas::Either(const PanelShape& a, const PanelShape& b) {
    // The smaller distance is negative as soon as either shape contains the point; the box
    // encloses both.
    return {[da = a.distance, db = b.distance](PanelPoint p) { return std::min(da(p), db(p)); },
            std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

PanelShape PanelCanvas::Both(const PanelShape& a, const PanelShape& b) {
    // Shapes that don't overlap can give an inverted box, which Fill treats as empty. Outside,
    // near a corner where the two edges meet, the value can be less than the true distance, which
    // matters when growing the result.
    return {[da = a.distance, db = b.distance](PanelPoint p) { return std::max(da(p), db(p)); },
            std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

PanelShape PanelCanvas::Shifted(const PanelShape& shape, PanelPoint offset) {
    return {[distance = shape.distance, offset](PanelPoint p) {
                // The shape is moved by moving the sampled point back the opposite way.
                return distance({p.x - offset.x, p.y - offset.y});
            },
            shape.left + offset.x, shape.top + offset.y, shape.right + offset.x, shape.bottom + offset.y};
}

PanelCanvas::Paint PanelCanvas::Linear(PanelPoint from, engine::Color32 a, PanelPoint to, engine::Color32 b) {
    return Stops(from, to, {{0.0f, a}, {1.0f, b}});
}

PanelCanvas::Paint PanelCanvas::Stops(PanelPoint from, PanelPoint to,
                                      std::vector<std::pair<float, engine::Color32>> stops) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The squared length: dividing the dot product by it gives the position as a share of the way.
    // From (0, 3) to (0, 108), a point at y = 55.5 gives 0.5. Identical ends use the first stop
    // everywhere.
    const float length = dx * dx + dy * dy;
    return [=, stops = std::move(stops)](PanelPoint p) {
        const float t = length > 0.0f ? Clamp01(((p.x - from.x) * dx + (p.y - from.y) * dy) / length) : 0.0f;
        // Needs at least one stop, and the stops in ascending order. Two stops at the same
        // position make a hard change of colour.
        if (t <= stops.front().first)
            return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (t <= stops[i].first) {
                const float span = stops[i].first - stops[i - 1].first;
                return Mix(stops[i - 1].second, stops[i].second,
                           span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f);
            }
        }
        return stops.back().second;
    };
}

PanelCanvas::Paint PanelCanvas::Radial(PanelPoint centre, float radius, engine::Color32 inner,
                                       engine::Color32 outer) {
    return [=](PanelPoint p) {
        return Mix(inner, outer, Clamp01(std::hypot(p.x - centre.x, p.y - centre.y) / radius));
    };
}

std::vector<PanelPoint> PanelCanvas::Star(PanelPoint centre, int points, float outer, float inner,
                                          float turnDegrees) {
    std::vector<PanelPoint> star;
    const float turn = turnDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and waists alternate in half steps; five tips give ten corners 36 degrees apart.
        // Angle 0 points up because the cosine is subtracted from a y that grows downwards.
        const float a = turn + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return star;
}

engine::Color32 PanelCanvas::Mix(engine::Color32 a, engine::Color32 b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        // Blends alpha like the other channels and rounds: 44 to 255 at 0.2 gives 86. t is not
        // clamped here, so callers keep it between 0 and 1.
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

engine::Color32 PanelCanvas::WithAlpha(engine::Color32 color, int alpha) {
    // Clamping before the cast keeps values beyond 0 to 255 from wrapping around.
    return {color.r, color.g, color.b, static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
}

}  // namespace artgen
