/*
 * Converts points between world, camera, viewport and screen space from a CameraView alone, with
 * no stored state. The way out goes through WorldToCamera and Projection; the way back,
 * ScreenToWorldPoint, is worked out directly without inverting a matrix, and ScreenPointToRay
 * builds on it.
 */
#include "engine/render/CameraMath.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

Matrix4x4 CameraMath::WorldToCamera(const CameraView& view) {
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(view.position, view.rotation, Vector3::One());
    // The leftmost factor acts last: the inverse brings a point into the camera's frame, then z is
    // flipped, so a point 5 ahead ends at z -5.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.Inverse();
}

Matrix4x4 CameraMath::Projection(const CameraView& view) {
    float aspect = view.Aspect();
    if (view.orthographic) {
        float halfHeight = view.orthographicSize;
        float halfWidth = halfHeight * aspect;
        return Matrix4x4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, view.nearClip,
                                       view.farClip);
    }
    return Matrix4x4::Perspective(view.fieldOfView, aspect, view.nearClip, view.farClip);
}

Matrix4x4 CameraMath::ViewProjection(const CameraView& view) {
    return Projection(view) * WorldToCamera(view);
}

Vector3 CameraMath::WorldToViewportPoint(const CameraView& view, Vector3 world) {
    Vector3 camera = WorldToCamera(view).MultiplyPoint3x4(world);
    Vector3 ndc = Projection(view).MultiplyPoint(camera);
    // Maps -1..1 to 0..1; negating z gives back a distance that is positive in front of the
    // camera.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -camera.z};
}

Vector3 CameraMath::WorldToScreenPoint(const CameraView& view, Vector3 world) {
    Vector3 viewportPoint = WorldToViewportPoint(view, world);
    return {view.viewport.x + viewportPoint.x * view.viewport.width,
            view.viewport.y + viewportPoint.y * view.viewport.height, viewportPoint.z};
}

Vector3 CameraMath::ScreenToWorldPoint(const CameraView& view, Vector3 screen) {
    // The viewport must have a width and height other than zero here.
    float ndcX = (screen.x - view.viewport.x) / view.viewport.width * 2.0f - 1.0f;
    float ndcY = (screen.y - view.viewport.y) / view.viewport.height * 2.0f - 1.0f;
    float depth = screen.z;
    Vector3 camera;
    if (view.orthographic) {
        float halfHeight = view.orthographicSize;
        camera = {ndcX * halfHeight * view.Aspect(), ndcY * halfHeight, depth};
    } else {
        // The visible area grows with depth: 90 degrees, aspect 1 and ndcX 0.5 at depth 10 give x
        // = 5. At depth 0 every screen point lands on the camera's position.
        float tanHalf = std::tan(view.fieldOfView * Mathf::Deg2Rad * 0.5f);
        camera = {ndcX * tanHalf * view.Aspect() * depth, ndcY * tanHalf * depth, depth};
    }
    // `camera` is in the camera's own frame (+Z forward).
    return view.position + view.rotation * camera;
}

Ray CameraMath::ScreenPointToRay(const CameraView& view, Vector2 screen) {
    Vector3 nearPoint = ScreenToWorldPoint(view, {screen.x, screen.y, view.nearClip});
    if (view.orthographic)
        return Ray{nearPoint, (view.rotation * Vector3::Forward()).Normalized()};
    // A second point one unit deeper gives the direction; orthographic rays are parallel, so there
    // the forward axis serves.
    Vector3 farPoint = ScreenToWorldPoint(view, {screen.x, screen.y, view.nearClip + 1.0f});
    return Ray{nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace engine
