#pragma once

#include <array>

#include "engine/events/Collider2D.h"

namespace engine {

// An oriented rectangle in the world XY plane.
struct Box2DShape {
    Vector2 center;
    std::array<Vector2, 2> axes;  // unit x and y axes of the box
    Vector2 halfSize;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Box2DShape WorldShape() const;

    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
