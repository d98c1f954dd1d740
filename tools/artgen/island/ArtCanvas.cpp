/*
 * Keeps a float RGBA buffer and paints a shape by measuring a signed distance at the pixel centres
 * inside its bounds, then blending the shade in by how much of the pixel is covered. The shape
 * calls build a distance and a box and hand them to Fill, while Stroke turns a distance into a
 * band and fills that. Later calls lie over earlier ones, so the order of painting is the order of
 * depth. ToImage converts the buffer at the end. The noise functions keep no state: Hash feeds
 * Value, and Value feeds Fractal.
 */
#include "tools/artgen/island/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

ArtCanvas::Bounds Grown(ArtCanvas::Bounds bounds, float by) {
    return {bounds.x0 - by, bounds.y0 - by, bounds.x1 + by, bounds.y1 + by};
}

// The box starts inside out, so the first point sets all four sides. An empty list leaves it
// inside out, and Fill's loops then visit no pixel.
ArtCanvas::Bounds BoundsOf(const std::vector<engine::Vector2>& points) {
    ArtCanvas::Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vector2 p : points) {
        bounds.x0 = std::min(bounds.x0, p.x);
        bounds.y0 = std::min(bounds.y0, p.y);
        bounds.x1 = std::max(bounds.x1, p.x);
        bounds.y1 = std::max(bounds.y1, p.y);
    }
    return bounds;
}

}  // namespace

// Both sides are widened to size_t before multiplying, so a large canvas does not overflow int.
ArtCanvas::ArtCanvas(int width, int height, engine::Color fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

// Source-over blending with colours that are not premultiplied. Half-covered opaque red over a
// clear pixel gives a = 0.5, keep = 0 and outA = 0.5, so red becomes 1 * 0.5 / 0.5 = 1: the colour
// stays full and only the alpha is halved. Pixels off the canvas are ignored, so shapes may hang
// over its edge.
void ArtCanvas::Blend(int x, int y, engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const float a = Clamp01(color.a * coverage);
    if (a <= 0.0f)
        return;
    engine::Color& under =
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f)
        return;
    const float keep = under.a * (1.0f - a);
    under.r = (color.r * a + under.r * keep) / outA;
    under.g = (color.g * a + under.g * keep) / outA;
    under.b = (color.b * a + under.b * keep) / outA;
    under.a = outA;
}

engine::Color ArtCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return engine::Color::Clear();
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// The distance is not asked outside the bounds, so a box that is too small cuts the shape off. The
// extra pixel on each side leaves room for the smoothed edge, and clipping to the canvas keeps the
// loops short.
void ArtCanvas::Fill(const Distance& distance, Bounds bounds, const Shade& shade) {
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge ramps over one pixel: a distance of -0.5 or less covers the pixel fully, 0
            // covers half of it, 0.25 a quarter, and 0.5 or more nothing.
            const float coverage = Clamp01(0.5f - distance(p));
            if (coverage > 0.0f)
                Blend(x, y, shade(p), coverage);
        }
    }
}

void ArtCanvas::Fill(const Distance& distance, Bounds bounds, engine::Color color) {
    Fill(distance, bounds, Solid(color));
}

// Taking the absolute distance folds inside and outside together, so the band lies centred on the
// edge: a width of 4 covers distances from -2 to 2. Half of it falls outside the shape, which is
// why the bounds must grow.
void ArtCanvas::Stroke(const Distance& distance, Bounds bounds, float width, engine::Color color) {
    const float half = width * 0.5f;
    Fill([&](engine::Vector2 p) { return std::fabs(distance(p)) - half; }, Grown(bounds, half + 1.0f), color);
}

void ArtCanvas::Circle(engine::Vector2 centre, float radius, const Shade& shade, engine::Color outline,
                       float outlineWidth) {
    const Distance distance = [=](engine::Vector2 p) { return CircleDistance(p, centre, radius); };
    const Bounds bounds{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    Fill(distance, bounds, shade);
    // The outline comes after the fill because its inner half has to cover the fill's rim.
    if (outlineWidth > 0.0f)
        Stroke(distance, bounds, outlineWidth, outline);
}

void ArtCanvas::Ellipse(engine::Vector2 centre, engine::Vector2 radii, const Shade& shade,
                        engine::Color outline, float outlineWidth) {
    const Distance distance = [=](engine::Vector2 p) { return EllipseDistance(p, centre, radii); };
    const Bounds bounds{centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y};
    Fill(distance, bounds, shade);
    if (outlineWidth > 0.0f)
        Stroke(distance, bounds, outlineWidth, outline);
}

void ArtCanvas::RoundRect(engine::Vector2 topLeft, engine::Vector2 size, float radius, const Shade& shade,
                          engine::Color outline, float outlineWidth) {
    const Distance distance = [=](engine::Vector2 p) { return RoundRectDistance(p, topLeft, size, radius); };
    const Bounds bounds{topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    Fill(distance, bounds, shade);
    if (outlineWidth > 0.0f)
        Stroke(distance, bounds, outlineWidth, outline);
}

void ArtCanvas::Polygon(const std::vector<engine::Vector2>& points, const Shade& shade, engine::Color outline,
                        float outlineWidth) {
    if (points.size() < 3)
        return;
    // The points are held by reference, which is enough because Fill and Stroke finish before this
    // call returns.
    const Distance distance = [&points](engine::Vector2 p) { return PolygonDistance(p, points); };
    const Bounds bounds = BoundsOf(points);
    Fill(distance, bounds, shade);
    if (outlineWidth > 0.0f)
        Stroke(distance, bounds, outlineWidth, outline);
}

// Every pixel within half the width of the segment is painted, which gives round ends. Equal end
// points give a dot.
void ArtCanvas::Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color color) {
    const float half = width * 0.5f;
    const Bounds bounds{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                        std::max(a.y, b.y) + half};
    Fill([=](engine::Vector2 p) { return SegmentDistance(p, a, b) - half; }, bounds, color);
}

engine::Image ArtCanvas::ToImage() const {
    engine::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            image.Set(x, y, engine::Color32::FromColor(At(x, y)));
    }
    return image;
}

float ArtCanvas::CircleDistance(engine::Vector2 p, engine::Vector2 centre, float radius) {
    return (p - centre).Magnitude() - radius;
}

float ArtCanvas::EllipseDistance(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 radii) {
    // Scaled circle distance, corrected by the gradient's length: close to the true distance near
    // the edge, which is all the smoothing needs.
    const engine::Vector2 d = p - centre;
    // The floor keeps a zero radius from dividing by zero.
    const float rx = std::max(radii.x, 1e-3f);
    const float ry = std::max(radii.y, 1e-3f);
    // k is 1 on the edge and smaller inside. With radii (2, 1) and a point 3 to the right of the
    // centre, k = 1.5 and the gradient is 0.75, so the result is 1.25 / 1.5 = 0.83 where the true
    // distance is 1.
    const float k = std::sqrt((d.x * d.x) / (rx * rx) + (d.y * d.y) / (ry * ry));
    const float gx = d.x / (rx * rx);
    const float gy = d.y / (ry * ry);
    const float gradient = std::sqrt(gx * gx + gy * gy);
    // The gradient vanishes at the centre, where the nearest edge is the smaller radius away.
    if (gradient < 1e-6f)
        return -std::min(rx, ry);
    return (k * k - 1.0f) / (2.0f * gradient);
}

float ArtCanvas::RoundRectDistance(engine::Vector2 p, engine::Vector2 topLeft, engine::Vector2 size,
                                   float radius) {
    const engine::Vector2 half = size * 0.5f;
    const engine::Vector2 centre = topLeft + half;
    // A radius above half the shorter side would turn the inner rectangle inside out. A 10 x 4 box
    // with radius 5 is capped at 2; at its centre qx = -3 and qy = 0, so the result is -2, the
    // distance to the long sides.
    radius = std::min({radius, half.x, half.y});
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    const float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Clamping t keeps the nearest point between a and b. A segment of no length uses t = 0 and
// measures to a.
float ArtCanvas::SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const float length = engine::Vector2::Dot(ab, ab);
    const float t = length > 0.0f ? Clamp01(engine::Vector2::Dot(p - a, ab) / length) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}

// The size comes from the nearest edge and the sign from counting crossings of a ray to the right.
// j starts at the last point, so the closing edge is included.
float ArtCanvas::PolygonDistance(engine::Vector2 p, const std::vector<engine::Vector2>& points) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vector2 a = points[i];
        const engine::Vector2 b = points[j];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // The first test skips horizontal edges, so the division never meets zero. For the
        // triangle (0,0), (10,0), (0,10) and p = (2,2), the slanted edge is crossed at x = 8 and
        // flips the flag, the left edge at x = 0 does not, so p is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

ArtCanvas::Shade ArtCanvas::Solid(engine::Color color) {
    return [color](engine::Vector2) { return color; };
}

// t is the position along the axis, so movement across it changes nothing: from (0,0) to (0,10),
// the point (7,5) gives 0.5. Beyond the two points t leaves 0 to 1. Equal points give the start
// colour.
ArtCanvas::Shade ArtCanvas::Linear(engine::Vector2 from, engine::Vector2 to, engine::Color start,
                                   engine::Color end) {
    const engine::Vector2 axis = to - from;
    const float length = engine::Vector2::Dot(axis, axis);
    return [=](engine::Vector2 p) {
        const float t = length > 0.0f ? engine::Vector2::Dot(p - from, axis) / length : 0.0f;
        return engine::Color::Lerp(start, end, t);
    };
}

ArtCanvas::Shade ArtCanvas::Radial(engine::Vector2 centre, float radius, engine::Color inner,
                                   engine::Color outer) {
    return [=](engine::Vector2 p) {
        // A radius of zero gives the outer colour everywhere.
        const float t = radius > 0.0f ? (p - centre).Magnitude() / radius : 1.0f;
        return engine::Color::Lerp(inner, outer, t);
    };
}

// Unsigned arithmetic wraps, so negative coordinates and large products are well defined. The
// result uses 24 bits, which a float holds exactly, so it stays below 1.
float ArtNoise::Hash(int x, int y, unsigned seed) {
    unsigned h =
        static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

float ArtNoise::Value(float x, float y, unsigned seed) {
    // floor, not a plain cast, keeps cells continuous across zero: x = -0.25 lies in cell -1 at
    // fraction 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // The eased fractions have no slope at the cell borders, which hides the grid.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(ix, iy, seed);
    const float b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed);
    const float d = Hash(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return (top + (bottom - top) * sy) * 2.0f - 1.0f;
}

// Strengths of 0.5, 0.25 and so on keep the sum inside (-1, 1); four octaves reach at most 0.9375.
// The seed shifts per octave so that the layers do not repeat one another.
float ArtNoise::Fractal(float x, float y, unsigned seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float frequency = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Value(x * frequency, y * frequency, seed + static_cast<unsigned>(i) * 101u);
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    return sum;
}

// Channels are clamped one by one, so a factor above 1 can shift the hue of a bright colour. Alpha
// is left alone.
engine::Color Shaded(engine::Color color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

engine::Color Mixed(engine::Color a, engine::Color b, float t) {
    return engine::Color::Lerp(a, b, t);
}
