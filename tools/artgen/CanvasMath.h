/*
 * Blends colours with straight alpha and answers two geometric questions, the distance to a
 * segment and whether a point is in a polygon. The functions hold no state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"

// Blending and plane geometry shared by the painters' canvases; Point is any {x, y} of floats.
namespace artgen::canvas {

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `source` with the opacity `coverage` over `target`.
inline engine::Color32 Over(engine::Color32 target, engine::Color32 source, float coverage) {
    // Coverage scales the source's own alpha: an opaque source at 0.5 over an opaque target gives
    // the average of both.
    const float sa = static_cast<float>(source.a) / 255.0f * coverage;
    const float ta = static_cast<float>(target.a) / 255.0f;
    const float outA = sa + ta * (1.0f - sa);
    // Both sides are fully transparent here; returning early avoids dividing by zero below.
    if (outA <= 0.0f)
        return {0, 0, 0, 0};
    auto channel = [&](uint8_t s, uint8_t t) {
        const float value = (static_cast<float>(s) * sa + static_cast<float>(t) * ta * (1.0f - sa)) / outA;
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    return {channel(source.r, target.r), channel(source.g, target.g), channel(source.b, target.b),
            static_cast<uint8_t>(std::lround(outA * 255.0f))};
}

template <typename Point>
float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment. If a equals b, t is 0 and the result is the
    // distance to a.
    const float t = length > 0.0f ? Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / length) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd rule.
template <typename Point>
bool InsidePolygon(const std::vector<Point>& points, Point p) {
    bool inside = false;
    // With no points the wrapped value of j is never used, and the answer is false.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[i];
        const Point b = points[j];
        // The first test passes only if the edge's ends lie on different sides of p.y, so the
        // division can't be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace artgen::canvas
