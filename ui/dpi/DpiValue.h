#pragma once

#include "engine/base/Vector2.h"

// A camera size and a canvas reference resolution; shared by reference (DpiSystem changes its
// adapted value in place).
class DpiValue {
public:
    DpiValue(float cameraSize, float x, float y) : CameraSize(cameraSize), Resolutions{x, y} {}

    float CameraSize;
    engine::Vector2 Resolutions;
};
