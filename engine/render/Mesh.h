#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Vertex.h"

namespace engine {

// Triangles to draw: vertices and indices into them. Appending keeps indices relative to this mesh.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Appends a vertex whose local position is taken through `transform` (with the divide by w).
    int AddVertex(const Matrix4x4& transform, Vector3 local, Color32 color, Vector2 uv);
    // Appends a quad from four already-placed corners in the order a, b, c, d around the quad.
    void AddQuadIndices(int a, int b, int c, int d);
    // Appends a quad over `localRect` (y up: the rect's minimum corner is bottom-left) sampling
    // `uvRect` (v down: uvRect.y is the top of the image).
    void AddRect(const Matrix4x4& transform, const Rect& localRect, const Rect& uvRect, Color32 color);
    void AddTriangle(int a, int b, int c);
};

}  // namespace engine
