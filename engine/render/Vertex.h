#pragma once

#include "engine/base/Vector2.h"
#include "engine/render/Color32.h"

namespace engine {

// One corner of a drawn triangle: position in device pixels (y down), colour, texture coordinate
// (0..1, v down from the top of the texture).
struct Vertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

}  // namespace engine
