#pragma once

namespace engine {
class Camera;
}

// The camera of the UI root and the object layer it draws.
// Implemented by ui/ (UIStation's UI camera), registered in CoreServices at start-up.
class IUiCamera {
public:
    virtual ~IUiCamera() = default;
    // Null while there is no UI root.
    virtual engine::Camera* CameraUI() = 0;
    virtual int UILayer() = 0;
};
