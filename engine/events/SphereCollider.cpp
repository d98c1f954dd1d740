/*
 * Places the sphere in the world through its transform and finds where a ray first meets it.
 * Centre and radius are worked out anew on each call, so a moved or rescaled object needs no
 * update step.
 */
#include "engine/events/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(center_);
}

float SphereCollider::WorldRadius() const {
    Vector3 scale = GetTransform().LossyScale();
    return radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::optional<float> SphereCollider::Raycast(const Ray& ray) const {
    float radius = WorldRadius();
    Vector3 offset = ray.origin - WorldCenter();
    float c = offset.SqrMagnitude() - radius * radius;
    // The ray starts inside or on the sphere.
    if (c <= 0.0f)
        return 0.0f;
    // The quadratic has no leading factor, so the direction must be of unit length. Starting 5
    // before the centre of a sphere of radius 1: c = 24, b = -5, discriminant 1, distance 4. A
    // positive b means the ray leads away.
    float b = Vector3::Dot(offset, ray.direction);
    float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f)
        return std::nullopt;
    return -b - std::sqrt(discriminant);
}

}  // namespace engine
