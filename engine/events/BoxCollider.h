/*
 * Keeps a box in the transform's local space and derives the world box on each request, so there
 * is no cached shape to refresh when the object moves.
 */
#pragma once

#include <array>

#include "engine/base/Vector3.h"
#include "engine/events/Collider.h"

namespace engine {

// An oriented box in the world.
struct BoxShape {
    Vector3 center;
    std::array<Vector3, 3> axes;  // unit axes of the box
    // Extent from the centre to a face, in the order of the axes.
    Vector3 halfSize;
};

class BoxCollider : public Collider {
public:
    bool Is2D() const override { return false; }
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    BoxShape WorldShape() const;
    std::optional<float> Raycast(const Ray& ray) const override;

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
