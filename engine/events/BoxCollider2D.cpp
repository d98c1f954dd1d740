#include "engine/events/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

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
    Vector2 axisY{-axisX.y, axisX.x};
    return {WorldCenter(),
            {axisX, axisY},
            {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f}};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    Box2DShape box = WorldShape();
    Vector2 offset = point - box.center;
    return std::fabs(Vector2::Dot(offset, box.axes[0])) <= box.halfSize.x &&
           std::fabs(Vector2::Dot(offset, box.axes[1])) <= box.halfSize.y;
}

std::optional<float> BoxCollider2D::Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const {
    Box2DShape box = WorldShape();
    Vector2 offset = origin - box.center;
    float enter = 0.0f;
    float exit = maxDistance;
    const float half[2] = {box.halfSize.x, box.halfSize.y};
    for (int i = 0; i < 2; ++i) {
        float start = Vector2::Dot(offset, box.axes[static_cast<size_t>(i)]);
        float speed = Vector2::Dot(direction, box.axes[static_cast<size_t>(i)]);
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
