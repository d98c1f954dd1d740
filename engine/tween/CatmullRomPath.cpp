/*
 * Picks the span that progress falls in, then blends its two end points with one neighbour on each
 * side, so the curve passes through every point.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : points_(std::move(points)) {}

Vector3 CatmullRomPath::Evaluate(float progress) const {
    if (points_.empty())
        return Vector3::Zero();
    if (points_.size() == 1)
        return points_.front();
    size_t spans = points_.size() - 1;
    float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(spans);
    // Progress 1 stays in the last span: four points give scaled 3, span 2 and t 1, which returns
    // the last point exactly.
    size_t span = std::min(static_cast<size_t>(scaled), spans - 1);
    float t = scaled - static_cast<float>(span);
    if (t >= 1.0f)
        return points_[span + 1];

    const Vector3& p1 = points_[span];
    const Vector3& p2 = points_[span + 1];
    // The curve's ends continue straight past the first and the last point.
    Vector3 p0 = span == 0 ? p1 * 2.0f - p2 : points_[span - 1];
    // Mirrors p1 about p2 when no further point exists.
    Vector3 p3 = span + 2 < points_.size() ? points_[span + 2] : p2 * 2.0f - p1;
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace engine
