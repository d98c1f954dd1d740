/*
 * Cuts an indexed triangle list to a rectangle: each triangle goes through one pass per edge, and
 * what is left is fanned back into triangles. AnyOutside is a separate test that tells whether a
 * clip is needed at all; ClipTriangles does not call it. The result has its own vertices and
 * indices, and no corner is shared between source triangles.
 */
#include "engine/render/TriangleClip.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

// The same t, 0 at a and 1 at b, drives position, uv and colour, so they stay aligned along the
// cut. Colour channels round to nearest: from 10 to 20 at t = 0.25 is 12.5, stored as 13.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.uv = {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t};
    v.color = {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
               channel(a.color.a, b.color.a)};
    return v;
}

// A triangle cut by up to four edges has at most seven corners.
struct Polygon {
    // ClipAgainst appends without a bounds check. A pass adds at most one corner to a convex
    // shape, so eight slots hold five passes and not six.
    std::array<Vertex, 8> corners;
    size_t count = 0;
};

// One Sutherland–Hodgman pass: keeps the side where `distance` is not negative.
template <typename Distance>
Polygon ClipAgainst(const Polygon& polygon, Distance distance) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.count];
        const float da = distance(a);
        const float db = distance(b);
        if (da >= 0.0f)
            kept.corners[kept.count++] = a;
        // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1 the cut lies
        // at t = 0.75.
        if ((da >= 0.0f) != (db >= 0.0f))
            kept.corners[kept.count++] = Mix(a, b, da / (da - db));
    }
    return kept;
}

}  // namespace

bool AnyOutside(std::span<const Vertex> vertices, std::span<const int> indices, float left, float top,
                float right, float bottom) {
    for (int index : indices) {
        const Vector2& p = vertices[static_cast<size_t>(index)].position;
        // Written as a negated "inside" test so that a NaN coordinate counts as outside.
        if (!(p.x >= left && p.x <= right && p.y >= top && p.y <= bottom))
            return true;
    }
    return false;
}

ClippedTriangles ClipTriangles(std::span<const Vertex> vertices, std::span<const int> indices, float left,
                               float top, float right, float bottom) {
    ClippedTriangles out;
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        Polygon polygon;
        bool finite = true;
        for (size_t k = 0; k < 3; ++k) {
            const Vertex& v = vertices[static_cast<size_t>(indices[i + k])];
            finite &= std::isfinite(v.position.x) && std::isfinite(v.position.y);
            polygon.corners[polygon.count++] = v;
        }
        // A NaN or infinite position would spread into the interpolated corners, so the whole
        // triangle is dropped.
        if (!finite)
            continue;
        polygon = ClipAgainst(polygon, [left](const Vertex& v) { return v.position.x - left; });
        polygon = ClipAgainst(polygon, [right](const Vertex& v) { return right - v.position.x; });
        polygon = ClipAgainst(polygon, [top](const Vertex& v) { return v.position.y - top; });
        polygon = ClipAgainst(polygon, [bottom](const Vertex& v) { return bottom - v.position.y; });
        if (polygon.count < 3)
            continue;
        const int first = static_cast<int>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), polygon.corners.begin(),
                            polygon.corners.begin() + static_cast<std::ptrdiff_t>(polygon.count));
        // Fan around the first corner, valid because the shape is convex. Five corners give 0 1 2,
        // 0 2 3 and 0 3 4, each shifted by first.
        for (int k = 1; k + 1 < static_cast<int>(polygon.count); ++k) {
            out.indices.push_back(first);
            out.indices.push_back(first + k);
            out.indices.push_back(first + k + 1);
        }
    }
    return out;
}

}  // namespace engine
