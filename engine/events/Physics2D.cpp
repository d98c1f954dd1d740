/*
 * Answers ray and point queries against the 2D colliders. Each query hands a small visitor to one
 * shared loop, which picks the enabled 2D colliders on the masked layers, and the visitor keeps
 * the nearest hit or the matches. Triggers are not filtered out.
 */
#include "engine/events/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/events/Collider2D.h"

namespace engine {
namespace {

template <typename Visit>
void ForEach2D(LayerMask mask, Visit&& visit) {
    for (Collider* collider : Collider::All()) {
        if (!collider->Is2D() || !collider->IsActiveAndEnabled())
            continue;
        if (!mask.Contains(collider->GetGameObject().Layer()))
            continue;
        // The cast relies on the Is2D test above: a class that returns true there must derive from
        // Collider2D.
        visit(static_cast<Collider2D&>(*collider));
    }
}

}  // namespace

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               LayerMask mask) {
    float length = direction.Magnitude();
    // A direction this short has no usable heading, and dividing by its length could give
    // infinities or NaN.
    if (length < 1e-8f)
        return std::nullopt;
    // With a unit direction the distances are world lengths: (0, 5) and (0, 1) give the same hit.
    Vector2 unit = direction / length;
    std::optional<RaycastHit2D> best;
    ForEach2D(mask, [&](Collider2D& collider) {
        auto hit = collider.Raycast2D(origin, unit, distance);
        if (hit && (!best || *hit < best->distance))
            best = RaycastHit2D{&collider, origin + unit * *hit, *hit};
    });
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    Collider2D* found = nullptr;
    ForEach2D(mask, [&](Collider2D& collider) {
        // The loop runs to the end, so a later match replaces an earlier one.
        if (collider.OverlapPoint(point))
            found = &collider;
    });
    return found;
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out, LayerMask mask) {
    out.clear();
    ForEach2D(mask, [&](Collider2D& collider) {
        if (collider.OverlapPoint(point))
            out.push_back(&collider);
    });
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(const Ray& ray, float distance, LayerMask mask) {
    std::optional<RaycastHit2D> best;
    ForEach2D(mask, [&](Collider2D& collider) {
        auto hit = collider.Raycast(ray);
        if (!hit || *hit > distance)
            return;
        if (!best || *hit < best->distance) {
            Vector3 point = ray.GetPoint(*hit);
            // The distance runs along the 3D ray while the point drops z: a ray from (1, 2, -10)
            // straight along +z meets the plane z = 0 at distance 10, point (1, 2).
            best = RaycastHit2D{&collider, {point.x, point.y}, *hit};
        }
    });
    return best;
}

}  // namespace engine
