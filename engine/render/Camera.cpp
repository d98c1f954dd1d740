/*
 * Keeps a list of the enabled cameras and turns a camera's settings and transform into a
 * CameraView, on which CameraMath does the projection work. OnEnable and OnDisable maintain the
 * list in enabling order; Main and AllByDepth read it. Views are built afresh on each call, so a
 * moved camera needs no refresh.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Holds plain pointers without owning them, so a camera must leave through OnDisable before it is
// destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

CameraView Camera::View(float screenWidth, float screenHeight) const {
    CameraView view;
    const Transform& transform = GetTransform();
    view.position = transform.Position();
    view.rotation = transform.Rotation();
    view.orthographic = orthographic_;
    view.orthographicSize = orthographicSize_;
    view.fieldOfView = fieldOfView_;
    view.nearClip = nearClip_;
    view.farClip = farClip_;
    // Scales the normalised viewport to pixels: x 0.5 and width 0.5 on a 1920 pixel wide screen
    // become 960 and 960.
    view.viewport = {viewport_.x * screenWidth, viewport_.y * screenHeight, viewport_.width * screenWidth,
                     viewport_.height * screenHeight};
    return view;
}

CameraView Camera::View() const {
    return View(static_cast<float>(Platform::ScreenWidth()), static_cast<float>(Platform::ScreenHeight()));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return CameraMath::WorldToScreenPoint(View(), world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return CameraMath::ScreenToWorldPoint(View(), screen);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return CameraMath::WorldToViewportPoint(View(), world);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return CameraMath::ScreenPointToRay(View(), screen);
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->GetGameObject().CompareTag("MainCamera"))
            return camera;
    }
    // Without a tagged camera, the one enabled longest ago is taken.
    return Registry().empty() ? nullptr : Registry().front();
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cameras;
    AllByDepth(cameras);
    return cameras;
}

void Camera::AllByDepth(std::vector<Camera*>& out) {
    // Sorts a copy, since Main relies on the registry's enabling order.
    out.assign(Registry().begin(), Registry().end());
    // An insertion sort: stable without a buffer, and there are few cameras.
    for (size_t i = 1; i < out.size(); ++i) {
        // Only cameras of strictly greater depth shift up, so equal depths keep their order: A 2,
        // B 0, C 2 becomes B, A, C.
        Camera* camera = out[i];
        size_t j = i;
        for (; j > 0 && camera->Depth() < out[j - 1]->Depth(); --j)
            out[j] = out[j - 1];
        out[j] = camera;
    }
}

}  // namespace engine
