/*
 * Fills shapes in one square cell of an image, with smooth edges. A shape is a function that tells
 * whether a point is inside, and a paint is a function that gives a colour for a point; the static
 * builders make and combine them, and Fill asks them pixel by pixel. Both work in units from -1 to
 * 1 with y up, so a drawing fits any cell size. Nothing is drawn until Fill runs, and each fill
 * blends over the earlier ones.
 */
#include "tools/artgen/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/CanvasMath.h"

namespace artgen {
namespace {

using canvas::Clamp01;
using canvas::DistanceToSegment;
using canvas::InsidePolygon;
using canvas::Over;

// Samples along each side of a pixel: 16 in all, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;

// Blends each channel, alpha included, and rounds: 200 towards 100 at t = 0.25 gives 175. t must
// stay within 0 to 1 or the cast to a byte may not fit; Linear and Radial clamp it first.
engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

// Keeps a reference to the image, so the image must outlive the canvas. `size` must be above zero,
// as Fill divides by it.
IconCanvas::IconCanvas(engine::Image& image, int x, int y, int size)
    : image_(image), x_(x), y_(y), size_(size) {}

void IconCanvas::Fill(const Region& region, const Paint& paint) {
    // The default bounds are the full square, so the whole cell is searched.
    Fill(region, paint, IconBounds{});
}

void IconCanvas::Fill(const Region& region, const Paint& paint, IconBounds bounds) {
    const float scale = 2.0f / static_cast<float>(size_);
    // In a cell of 64, pixel 0 maps to x = -1 and pixel 64 to x = 1, while y is flipped so that
    // pixel row 0 is the top.
    auto toIcon = [&](float px, float py) { return IconPoint{px * scale - 1.0f, 1.0f - py * scale}; };
    auto toPixel = [&](float units) { return (units + 1.0f) / scale; };
    // The cell's pixels the bounds cover, within the image.
    const int firstX = std::max({0, static_cast<int>(std::floor(toPixel(bounds.left))) - 1, -x_});
    const int lastX =
        std::min({size_, static_cast<int>(std::ceil(toPixel(bounds.right))) + 1, image_.Width() - x_});
    // toPixel does not flip y, so the bounds are negated and the top gives the first row: top =
    // 0.5 in a cell of 64 gives pixel 16, less the spare one.
    const int firstY = std::max({0, static_cast<int>(std::floor(toPixel(-bounds.top))) - 1, -y_});
    const int lastY =
        std::min({size_, static_cast<int>(std::ceil(toPixel(-bounds.bottom))) + 1, image_.Height() - y_});
    for (int py = firstY; py < lastY; ++py) {
        for (int px = firstX; px < lastX; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float fx = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples;
                    const float fy = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples;
                    covered += region(toIcon(fx, fy)) ? 1 : 0;
                }
            }
            if (covered == 0)
                continue;
            const int ix = x_ + px;
            const int iy = y_ + py;
            const engine::Color32 color =
                paint(toIcon(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f));
            // Coverage scales the paint's strength: 8 of 16 samples inside lays it on at half.
            image_.Set(ix, iy,
                       Over(image_.At(ix, iy), color, static_cast<float>(covered) / (kSamples * kSamples)));
        }
    }
}

void IconCanvas::Fill(const Region& region, engine::Color32 color) {
    Fill(region, [color](IconPoint) { return color; });
}

IconCanvas::Region IconCanvas::Circle(IconPoint centre, float radius) {
    return [=](IconPoint p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

IconCanvas::Region IconCanvas::Ellipse(IconPoint centre, float radiusX, float radiusY, float degrees) {
    // The point is turned back by the angle instead of turning the ellipse, then measured along
    // the ellipse's own axes. Both radii must be non-zero.
    const float angle = -degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return [=](IconPoint p) {
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        const float u = (dx * c - dy * s) / radiusX;
        const float v = (dx * s + dy * c) / radiusY;
        return u * u + v * v <= 1.0f;
    };
}

IconCanvas::Region IconCanvas::Polygon(std::vector<IconPoint> points) {
    return [points = std::move(points)](IconPoint p) { return InsidePolygon(points, p); };
}

IconCanvas::Region IconCanvas::Grown(std::vector<IconPoint> points, float width) {
    return [points = std::move(points), width](IconPoint p) {
        if (InsidePolygon(points, p))
            return true;
        // j trails i and starts at the last point, so the closing edge counts too. Two points give
        // a thick line with round ends, twice `width` across.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            if (DistanceToSegment(p, points[j], points[i]) <= width)
                return true;
        }
        return false;
    };
}

IconCanvas::Region IconCanvas::Minus(Region region, Region cut) {
    return [region = std::move(region), cut = std::move(cut)](IconPoint p) { return region(p) && !cut(p); };
}

IconCanvas::Region IconCanvas::Both(Region a, Region b) {
    return [a = std::move(a), b = std::move(b)](IconPoint p) { return a(p) && b(p); };
}

IconCanvas::Region IconCanvas::Shifted(Region region, IconPoint offset) {
    return [region = std::move(region), offset](IconPoint p) {
        // Moving the shape by the offset is the same as testing the point moved back by it.
        return region({p.x - offset.x, p.y - offset.y});
    };
}

IconCanvas::Paint IconCanvas::Linear(IconPoint from, engine::Color32 a, IconPoint to, engine::Color32 b) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // This is the squared length, which turns the dot product below straight into a share of the
    // way. From (0, 0.8) to (0, -0.8) it is 2.56, and a point at y = 0.4 gets 0.64 / 2.56 = 0.25.
    // Equal end points give `a` everywhere.
    const float length = dx * dx + dy * dy;
    return [=](IconPoint p) {
        const float t = length > 0.0f ? Clamp01(((p.x - from.x) * dx + (p.y - from.y) * dy) / length) : 0.0f;
        return Mix(a, b, t);
    };
}

IconCanvas::Paint IconCanvas::Radial(IconPoint centre, float radius, engine::Color32 inner,
                                     engine::Color32 outer) {
    return [=](IconPoint p) {
        return Mix(inner, outer, Clamp01(std::hypot(p.x - centre.x, p.y - centre.y) / radius));
    };
}

// Lists the points clockwise from the top, tips alternating with inner corners. The inner corners
// lie at half the waist on both axes: a waist of 0.3 puts them at 0.15.
std::vector<IconPoint> IconCanvas::Star(IconPoint centre, float radius, float waist) {
    const float w = waist * 0.5f;
    return {{centre.x, centre.y + radius}, {centre.x + w, centre.y + w},  {centre.x + radius, centre.y},
            {centre.x + w, centre.y - w},  {centre.x, centre.y - radius}, {centre.x - w, centre.y - w},
            {centre.x - radius, centre.y}, {centre.x - w, centre.y + w}};
}

// Works in whole numbers and drops fractions: 100 at a share of 50 becomes 177. The share must
// stay within 0 to 100, here and in Darker, to fit a byte.
engine::Color32 Lighter(engine::Color32 c, int share) {
    return {static_cast<uint8_t>(c.r + (255 - c.r) * share / 100),
            static_cast<uint8_t>(c.g + (255 - c.g) * share / 100),
            static_cast<uint8_t>(c.b + (255 - c.b) * share / 100), c.a};
}

engine::Color32 Darker(engine::Color32 c, int share) {
    return {static_cast<uint8_t>(c.r * (100 - share) / 100), static_cast<uint8_t>(c.g * (100 - share) / 100),
            static_cast<uint8_t>(c.b * (100 - share) / 100), c.a};
}

}  // namespace artgen
