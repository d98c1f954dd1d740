#include "engine/events/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

BoxShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LossyScale();
    return {transform.TransformPoint(center_),
            {transform.Right(), transform.Up(), transform.Forward()},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
             std::fabs(size_.z * scale.z) * 0.5f}};
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    BoxShape box = WorldShape();
    Vector3 offset = ray.origin - box.center;
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    for (size_t i = 0; i < 3; ++i) {
        float start = Vector3::Dot(offset, box.axes[i]);
        float speed = Vector3::Dot(ray.direction, box.axes[i]);
        if (std::fabs(speed) < 1e-8f) {
            if (std::fabs(start) > half[i])
                return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - start) / speed;
        float t2 = (half[i] - start) / speed;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit)
            return std::nullopt;
    }
    return enter;
}

}  // namespace engine
