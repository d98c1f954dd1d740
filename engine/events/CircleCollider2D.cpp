/*
 * Tests points and rays against a circle whose centre and radius follow the transform.
 */
#include "engine/events/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float CircleCollider2D::WorldRadius() const {
    Vector3 scale = GetTransform().LossyScale();
    // A scale of (2, -3) turns a radius of 0.5 into 1.5.
    return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    float radius = WorldRadius();
    return (point - WorldCenter()).SqrMagnitude() <= radius * radius;
}

std::optional<float> CircleCollider2D::Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const {
    float radius = WorldRadius();
    Vector2 offset = origin - WorldCenter();
    float c = offset.SqrMagnitude() - radius * radius;
    if (c <= 0.0f)
        return 0.0f;  // starts inside
    float b = Vector2::Dot(offset, direction);
    float discriminant = b * b - c;
    // With a unit direction, b > 0 means the ray leads away from the centre. From (-3, 0) along +x
    // towards a unit circle at the origin, c = 8, b = -3 and the discriminant is 1, so the
    // distance is 3 - 1 = 2.
    if (b > 0.0f || discriminant < 0.0f)
        return std::nullopt;
    float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance)
        return std::nullopt;
    return distance;
}

}  // namespace engine
