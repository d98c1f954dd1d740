#pragma once

#include <optional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Ray.h"

namespace engine {

// Base of the collision shapes. Shapes take their place, rotation and scale from the transform; there
// are no rigid bodies. Enabled colliders on active objects take part in raycasts and, when either of
// two overlapping colliders is a trigger, in trigger events (see TriggerSystem). 2D shapes lie in the
// XY plane and meet only 2D shapes; 3D shapes meet only 3D shapes.
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    virtual bool Is2D() const = 0;
    // Distance along the ray to the first point of the shape (3D shapes; 2D shapes answer where the
    // ray crosses their plane inside the shape).
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;

    // The enabled colliders of active objects (the list may change while callbacks run).
    static const std::vector<Collider*>& All();
    static bool Overlap(const Collider& a, const Collider& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
};

}  // namespace engine
