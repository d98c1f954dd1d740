#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"

// One pool: its idle instances, oldest first, each held by the component callers use it through, and
// the parking object they wait under.
struct PoolData {
    std::deque<engine::ObjRef<engine::Component>> Components;
    engine::ObjRef<engine::Transform> TransformGroup;
};
