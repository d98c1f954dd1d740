/*
 * Places a rectangle in the XY plane from its transform, then answers point and ray queries by
 * projecting onto the rectangle's own two axes.
 */
#include "engine/events/BoxCollider2D.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/events/SlabRaycast.h"

namespace engine {
namespace {

// Drops z and renormalises. A vector pointing almost straight along z has no direction left in the
// plane, so world x stands in and nothing is divided by a near-zero length.
Vector2 Flat(Vector3 v) {
    Vector2 flat{v.x, v.y};
    float length = flat.Magnitude();
    return length > 1e-8f ? flat / length : Vector2{1.0f, 0.0f};
}

}  // namespace

Box2DShape BoxCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LossyScale();
    Vector2 axisX = Flat(transform.Right());
    // A quarter turn of the x axis keeps the pair perpendicular under any tilt: (0.6, 0.8) gives
    // (-0.8, 0.6).
    Vector2 axisY{-axisX.y, axisX.x};
    return {WorldCenter(),
            {axisX, axisY},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f}};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    Box2DShape box = WorldShape();
    Vector2 offset = point - box.center;
    // Points exactly on an edge count as inside.
    return std::fabs(Vector2::Dot(offset, box.axes[0])) <= box.halfSize.x &&
           std::fabs(Vector2::Dot(offset, box.axes[1])) <= box.halfSize.y;
}

std::optional<float> BoxCollider2D::Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const {
    const Box2DShape box = WorldShape();
    const Vector2 offset = origin - box.center;
    std::array<float, 2> start{};
    std::array<float, 2> speed{};
    for (size_t i = 0; i < 2; ++i) {
        start[i] = Vector2::Dot(offset, box.axes[i]);
        speed[i] = Vector2::Dot(direction, box.axes[i]);
    }
    return SlabRaycast<2>(start, speed, {box.halfSize.x, box.halfSize.y}, maxDistance);
}

}  // namespace engine
