#pragma once

#include "engine/base/Vector3.h"
#include "engine/events/Collider.h"

namespace engine {

// A sphere in the world; its radius scales with the largest scale component.
class SphereCollider : public Collider {
public:
    bool Is2D() const override { return false; }
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    Vector3 WorldCenter() const;
    float WorldRadius() const;
    std::optional<float> Raycast(const Ray& ray) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
