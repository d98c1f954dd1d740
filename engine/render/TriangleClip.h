#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

// Triangles cut to an axis-aligned rectangle, colours and texture coordinates interpolated along the
// cut edges. SDL's software renderer reads textures out of bounds for textured triangles that reach
// far outside the target, so its device draws only what lies inside.
struct ClippedTriangles {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Whether any vertex the indices name lies outside [left, right] × [top, bottom].
bool AnyOutside(std::span<const Vertex> vertices, std::span<const int> indices, float left, float top,
                float right, float bottom);

ClippedTriangles ClipTriangles(std::span<const Vertex> vertices, std::span<const int> indices, float left,
                               float top, float right, float bottom);

}  // namespace engine
