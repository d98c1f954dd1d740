#pragma once

#include "engine/base/Vector3.h"

namespace engine {

class Collider;

// The nearest point where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

}  // namespace engine
