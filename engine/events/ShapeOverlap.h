#pragma once

#include "engine/events/BoxCollider.h"
#include "engine/events/BoxCollider2D.h"

namespace engine {

// Overlap tests between world shapes (touching counts as overlapping).
class ShapeOverlap {
public:
    static bool Boxes2D(const Box2DShape& a, const Box2DShape& b);
    static bool BoxCircle2D(const Box2DShape& box, Vector2 center, float radius);
    static bool Circles2D(Vector2 a, float radiusA, Vector2 b, float radiusB);
    static bool Boxes(const BoxShape& a, const BoxShape& b);
    static bool BoxSphere(const BoxShape& box, Vector3 center, float radius);
    static bool Spheres(Vector3 a, float radiusA, Vector3 b, float radiusB);
    // The point of the box nearest to `point`.
    static Vector2 ClosestPoint(const Box2DShape& box, Vector2 point);
    static Vector3 ClosestPoint(const BoxShape& box, Vector3 point);
};

}  // namespace engine
