#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/core/Transform.h"

// Where a clone goes. An all-zero Rotation (the default) counts as no rotation; a Parent that is
// gone by the time the clone is made counts as none.
struct TemplateCloneOption {
    engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::ObjRef<engine::Transform> Parent;

    // Rotation with the all-zero value read as the identity.
    engine::Quaternion EffectiveRotation() const {
        if (Rotation.x == 0.0f && Rotation.y == 0.0f && Rotation.z == 0.0f && Rotation.w == 0.0f)
            return engine::Quaternion::Identity();
        return Rotation;
    }
};
