/*
 * Places a flat shape at its transform and turns a 3D ray into a point test on the shape's plane.
 */
#include "engine/events/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vector2 Collider2D::WorldCenter() const {
    Vector3 center = GetTransform().TransformPoint({offset_.x, offset_.y, 0.0f});
    return {center.x, center.y};
}

float Collider2D::PlaneZ() const {
    return GetTransform().Position().z;
}

std::optional<float> Collider2D::Raycast(const Ray& ray) const {
    // A ray parallel to the plane gives no single crossing, and the division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-8f)
        return std::nullopt;
    // From z = -10 to a plane at 0 with direction z 0.5, the distance is 20; a negative result
    // lies behind the origin.
    float distance = (PlaneZ() - ray.origin.z) / ray.direction.z;
    if (distance < 0.0f)
        return std::nullopt;
    Vector3 point = ray.GetPoint(distance);
    if (!OverlapPoint({point.x, point.y}))
        return std::nullopt;
    return distance;
}

}  // namespace engine
