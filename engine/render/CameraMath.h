#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Ray.h"

namespace engine {

// What a camera needs for its projection. The camera looks along its local +Z with +Y up.
// Screen points are in pixels with the origin at the bottom-left of the screen and y up; their z is
// the distance in front of the camera along its forward axis. `viewport` is in the same screen pixels.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{0, 0, 1, 1};

    float Aspect() const { return viewport.height > 0 ? viewport.width / viewport.height : 1.0f; }
};

// Camera projection maths as plain functions.
class CameraMath {
public:
    // World to camera space, with camera space looking down -Z (forward flipped).
    static Matrix4x4 WorldToCamera(const CameraView& view);
    static Matrix4x4 Projection(const CameraView& view);
    // World to clip space.
    static Matrix4x4 ViewProjection(const CameraView& view);

    static Vector3 WorldToScreenPoint(const CameraView& view, Vector3 world);
    static Vector3 ScreenToWorldPoint(const CameraView& view, Vector3 screen);
    static Vector3 WorldToViewportPoint(const CameraView& view, Vector3 world);
    // The ray from the near plane through the screen point (its z is ignored).
    static Ray ScreenPointToRay(const CameraView& view, Vector2 screen);

    // Screen points (y up) to device pixels (y down from the top) and back.
    static Vector2 ScreenToDevicePixel(Vector2 screen, float screenHeight) {
        return {screen.x, screenHeight - screen.y};
    }
    static Vector2 DevicePixelToScreen(Vector2 pixel, float screenHeight) {
        return {pixel.x, screenHeight - pixel.y};
    }
};

}  // namespace engine
