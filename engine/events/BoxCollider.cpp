/*
 * Answers 3D ray queries against an oriented box by expressing the ray in the box's own axes,
 * where the test becomes three slabs around zero.
 */
#include "engine/events/BoxCollider.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/events/SlabRaycast.h"

namespace engine {

BoxShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LossyScale();
    // The absolute value keeps a mirrored box from getting a negative extent: size 2 under scale
    // -3 gives a half size of 3.
    return {transform.TransformPoint(center_),
            {transform.Right(), transform.Up(), transform.Forward()},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
             std::fabs(size_.z * scale.z) * 0.5f}};
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const BoxShape box = WorldShape();
    const Vector3 offset = ray.origin - box.center;
    std::array<float, 3> start{};
    std::array<float, 3> speed{};
    for (size_t i = 0; i < 3; ++i) {
        // The axes have unit length, so projecting onto them keeps distances in world units.
        start[i] = Vector3::Dot(offset, box.axes[i]);
        speed[i] = Vector3::Dot(ray.direction, box.axes[i]);
    }
    return SlabRaycast<3>(start, speed, {box.halfSize.x, box.halfSize.y, box.halfSize.z},
                          std::numeric_limits<float>::max());
}

}  // namespace engine
