/*
 * Decides whether two world shapes overlap. Box pairs are tested by looking for an axis on which
 * their projections stand apart; a box against a circle or sphere is reduced to the box point
 * nearest the centre, and round pairs to the distance between centres. The box axes are taken to
 * be of unit length and at right angles to each other.
 */
#include "engine/events/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Half the length of the box's shadow on the axis. With half sizes (2, 1), box axes along x and y,
// and the axis (0.6, 0.8), it is 2 * 0.6 + 1 * 0.8 = 2.
float Radius2D(const Box2DShape& box, Vector2 axis) {
    return box.halfSize.x * std::fabs(Vector2::Dot(box.axes[0], axis)) +
           box.halfSize.y * std::fabs(Vector2::Dot(box.axes[1], axis));
}

float Radius3D(const BoxShape& box, Vector3 axis) {
    return box.halfSize.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfSize.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfSize.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

}  // namespace

bool ShapeOverlap::Boxes2D(const Box2DShape& a, const Box2DShape& b) {
    Vector2 between = b.center - a.center;
    const Vector2 axes[4] = {a.axes[0], a.axes[1], b.axes[0], b.axes[1]};
    // Two convex shapes are apart exactly when some edge normal separates them, and a rectangle
    // has only two distinct ones, so four axes settle it.
    for (Vector2 axis : axes) {
        if (std::fabs(Vector2::Dot(between, axis)) > Radius2D(a, axis) + Radius2D(b, axis))
            return false;
    }
    return true;
}

Vector2 ShapeOverlap::ClosestPoint(const Box2DShape& box, Vector2 point) {
    // The offset is measured along each box axis and clamped to the half size, so a point inside
    // comes back as itself. For a box at the origin with half sizes (2, 1) and axes along x and y,
    // (5, 0.5) gives (2, 0.5).
    Vector2 offset = point - box.center;
    float x = std::clamp(Vector2::Dot(offset, box.axes[0]), -box.halfSize.x, box.halfSize.x);
    float y = std::clamp(Vector2::Dot(offset, box.axes[1]), -box.halfSize.y, box.halfSize.y);
    return box.center + box.axes[0] * x + box.axes[1] * y;
}

bool ShapeOverlap::BoxCircle2D(const Box2DShape& box, Vector2 center, float radius) {
    return (ClosestPoint(box, center) - center).SqrMagnitude() <= radius * radius;
}

bool ShapeOverlap::Circles2D(Vector2 a, float radiusA, Vector2 b, float radiusB) {
    // Comparing squares saves the square root, but holds only while the sum of the radii is not
    // negative.
    float reach = radiusA + radiusB;
    return (a - b).SqrMagnitude() <= reach * reach;
}

bool ShapeOverlap::Boxes(const BoxShape& a, const BoxShape& b) {
    Vector3 between = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        if (axis.SqrMagnitude() < 1e-10f)
            return false;  // parallel edges: covered by the face axes
        // The axis need not be of unit length: a longer one scales both sides alike.
        return std::fabs(Vector3::Dot(between, axis)) > Radius3D(a, axis) + Radius3D(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axes[i]) || separated(b.axes[i]))
            return false;
    }
    // Boxes can also be separated only along a direction perpendicular to an edge of each, which
    // the six face axes miss; these are the nine edge pairs.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(Vector3::Cross(a.axes[i], b.axes[j])))
                return false;
        }
    }
    return true;
}

Vector3 ShapeOverlap::ClosestPoint(const BoxShape& box, Vector3 point) {
    Vector3 offset = point - box.center;
    Vector3 result = box.center;
    const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    for (int i = 0; i < 3; ++i) {
        float along = std::clamp(Vector3::Dot(offset, box.axes[i]), -half[i], half[i]);
        result += box.axes[i] * along;
    }
    return result;
}

bool ShapeOverlap::BoxSphere(const BoxShape& box, Vector3 center, float radius) {
    return (ClosestPoint(box, center) - center).SqrMagnitude() <= radius * radius;
}

bool ShapeOverlap::Spheres(Vector3 a, float radiusA, Vector3 b, float radiusB) {
    float reach = radiusA + radiusB;
    return (a - b).SqrMagnitude() <= reach * reach;
}

}  // namespace engine
