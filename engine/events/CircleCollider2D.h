#pragma once

#include "engine/events/Collider2D.h"

namespace engine {

// A circle in the world XY plane; its radius scales with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float WorldRadius() const;

    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
