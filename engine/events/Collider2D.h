#pragma once

#include "engine/events/Collider.h"

namespace engine {

// Base of the 2D shapes: they lie in the world XY plane at their transform's z.
class Collider2D : public Collider {
public:
    bool Is2D() const override { return true; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    // The shape's centre in the world (x, y) and the z of its plane.
    Vector2 WorldCenter() const;
    float PlaneZ() const;

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Distance along a 2D ray (unit direction) to the shape, within maxDistance.
    virtual std::optional<float> Raycast2D(Vector2 origin, Vector2 direction, float maxDistance) const = 0;
    // Where the ray crosses the shape's plane, when that point is inside the shape.
    std::optional<float> Raycast(const Ray& ray) const override;

private:
    Vector2 offset_;
};

}  // namespace engine
