/*
 * Keeps the shared list of enabled colliders and decides whether two of them overlap. Enabling a
 * collider adds it to the list; disabling takes it out and then tells the trigger system. The list
 * holds plain pointers and owns nothing. An overlap test first rejects a mixed 2D and 3D pair,
 * then picks the shape test from the concrete types of both sides, using shapes computed from the
 * transforms at that moment.
 */
#include "engine/events/Collider.h"

#include <algorithm>

#include "engine/events/BoxCollider.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/CircleCollider2D.h"
#include "engine/events/ShapeOverlap.h"
#include "engine/events/SphereCollider.h"
#include "engine/events/TriggerSystem.h"

namespace engine {
namespace {

// The enabled colliders; room for a field of them is made at once, so that colliders coming and
// going (pooled notes) allocate nothing.
std::vector<Collider*>& Registry() {
    // Built on first use; beyond 256 entries the vector grows by reallocating.
    static std::vector<Collider*> colliders = [] {
        std::vector<Collider*> made;
        made.reserve(256);
        return made;
    }();
    return colliders;
}

bool Overlap2D(const Collider& a, const Collider& b) {
    auto* boxA = dynamic_cast<const BoxCollider2D*>(&a);
    auto* boxB = dynamic_cast<const BoxCollider2D*>(&b);
    auto* circleA = dynamic_cast<const CircleCollider2D*>(&a);
    auto* circleB = dynamic_cast<const CircleCollider2D*>(&b);
    if (boxA && boxB)
        return ShapeOverlap::Boxes2D(boxA->WorldShape(), boxB->WorldShape());
    if (boxA && circleB)
        return ShapeOverlap::BoxCircle2D(boxA->WorldShape(), circleB->WorldCenter(), circleB->WorldRadius());
    // The mixed test takes the box first, so the pair is swapped here and the caller may pass the
    // two in either order.
    if (circleA && boxB)
        return ShapeOverlap::BoxCircle2D(boxB->WorldShape(), circleA->WorldCenter(), circleA->WorldRadius());
    if (circleA && circleB)
        return ShapeOverlap::Circles2D(circleA->WorldCenter(), circleA->WorldRadius(), circleB->WorldCenter(),
                                       circleB->WorldRadius());
    // A 2D shape that is neither box nor circle overlaps nothing.
    return false;
}

bool Overlap3D(const Collider& a, const Collider& b) {
    auto* boxA = dynamic_cast<const BoxCollider*>(&a);
    auto* boxB = dynamic_cast<const BoxCollider*>(&b);
    auto* sphereA = dynamic_cast<const SphereCollider*>(&a);
    auto* sphereB = dynamic_cast<const SphereCollider*>(&b);
    if (boxA && boxB)
        return ShapeOverlap::Boxes(boxA->WorldShape(), boxB->WorldShape());
    if (boxA && sphereB)
        return ShapeOverlap::BoxSphere(boxA->WorldShape(), sphereB->WorldCenter(), sphereB->WorldRadius());
    // Swapped for the same reason as the circle and box pair in 2D.
    if (sphereA && boxB)
        return ShapeOverlap::BoxSphere(boxB->WorldShape(), sphereA->WorldCenter(), sphereA->WorldRadius());
    if (sphereA && sphereB)
        return ShapeOverlap::Spheres(sphereA->WorldCenter(), sphereA->WorldRadius(), sphereB->WorldCenter(),
                                     sphereB->WorldRadius());
    return false;
}

}  // namespace

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

void Collider::OnEnable() {
    TriggerSystem::EnsureInstalled();
    auto& colliders = Registry();
    // Keeps a collider from being listed twice.
    if (std::find(colliders.begin(), colliders.end(), this) == colliders.end())
        colliders.push_back(this);
}

void Collider::OnDisable() {
    // Removal comes first, so All() no longer holds this collider while the trigger system handles
    // the call.
    std::erase(Registry(), this);
    TriggerSystem::OnColliderDisabled(*this);
}

bool Collider::Overlap(const Collider& a, const Collider& b) {
    if (a.Is2D() != b.Is2D())
        return false;
    // Both sides agree on the dimension here, so asking one is enough.
    return a.Is2D() ? Overlap2D(a, b) : Overlap3D(a, b);
}

}  // namespace engine
