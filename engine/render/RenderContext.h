#pragma once

#include "engine/render/CameraMath.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class Camera;
class RenderDevice;

// What a renderer draws with: the device, the camera's matrices and the frame's draw list.
struct RenderContext {
    RenderDevice& device;
    DrawList& drawList;
    const Camera& camera;
    CameraView view;
    Matrix4x4 worldToClip;
    Matrix4x4 worldToDevice;  // world → device pixels (y down), divide by w included

    Vector3 ToDevice(Vector3 world) const { return worldToDevice.MultiplyPoint(world); }
    // False for points behind a perspective camera (they cannot be projected).
    bool InFront(Vector3 world) const {
        if (view.orthographic)
            return true;
        return (worldToClip * Vector4{world.x, world.y, world.z, 1.0f}).w > 1e-4f;
    }
};

}  // namespace engine
