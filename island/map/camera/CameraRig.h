#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"

// The virtual camera rig of the island: the rendering camera on the rig's object follows the rig's
// follow target (x and y; the rig keeps its own z) and takes the rig's orthographic size, every late
// update. It follows without damping, so a snap and a follow end in the same place.
class CameraRig : public engine::Behaviour {
public:
    engine::ObjRef<engine::GameObject> Follow;
    engine::ObjRef<engine::Camera> Output;
    float OrthographicSize = 5.0f;

    // Puts the rig at the position and rotation at once.
    void ForceCameraPosition(engine::Vector3 position, engine::Quaternion rotation);
    // Moves the rig (and its camera) to the target and size now; LateUpdate does it every frame.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};
