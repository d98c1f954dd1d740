/*
 * Builds triangle geometry by appending corners first and then indices that refer to them by their
 * position in the vertex array.
 */
#include "engine/render/Mesh.h"

namespace engine {

int Mesh::AddVertex(const Matrix4x4& transform, Vector3 local, Color32 color, Vector2 uv) {
    // The depth left after the divide by w is dropped; a vertex keeps x and y only.
    Vector3 p = transform.MultiplyPoint(local);
    vertices.push_back(Vertex{{p.x, p.y}, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::AddQuadIndices(int a, int b, int c, int d) {
    // Both triangles share the a-c diagonal: corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddRect(const Matrix4x4& transform, const Rect& r, const Rect& uv, Color32 color) {
    int bottomLeft = AddVertex(transform, {r.XMin(), r.YMin(), 0}, color, {uv.XMin(), uv.YMax()});
    int topLeft = AddVertex(transform, {r.XMin(), r.YMax(), 0}, color, {uv.XMin(), uv.YMin()});
    int topRight = AddVertex(transform, {r.XMax(), r.YMax(), 0}, color, {uv.XMax(), uv.YMin()});
    int bottomRight = AddVertex(transform, {r.XMax(), r.YMin(), 0}, color, {uv.XMax(), uv.YMax()});
    AddQuadIndices(bottomLeft, topLeft, topRight, bottomRight);
}

}  // namespace engine
