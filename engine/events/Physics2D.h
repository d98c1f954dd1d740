#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/events/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;
};

// Queries against the 2D colliders in the world XY plane.
class Physics2D {
public:
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction,
                                               float distance = std::numeric_limits<float>::infinity(),
                                               LayerMask mask = LayerMask::Everything());
    // A collider that contains the point (the most recently enabled one when several do), or null.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());
    static void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out,
                                LayerMask mask = LayerMask::Everything());
    // The nearest 2D collider whose plane the 3D ray crosses inside the shape.
    static std::optional<RaycastHit2D> GetRayIntersection(
        const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
        LayerMask mask = LayerMask::Everything());
};

}  // namespace engine
