#pragma once

#include "core/services/IUiCamera.h"

// Until the UI root exists: no camera, the default layer. Asked every frame, so it logs nothing.
class DefaultUiCamera : public IUiCamera {
public:
    engine::Camera* CameraUI() override { return nullptr; }
    int UILayer() override { return 0; }
};
