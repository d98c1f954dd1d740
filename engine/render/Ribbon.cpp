/*
 * Turns a line of world points into a strip of quads laid out directly in device pixels. Each
 * point yields a left and a right vertex, joined to the pair before it.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/RenderContext.h"

namespace engine {

void Ribbon::Append(RenderContext& context, std::span<const Vector3> points, std::span<const float> widths,
                    std::span<const Color32> colors) {
    size_t count = points.size();
    if (count < 2 || widths.size() < count || colors.size() < count)
        return;
    context.drawList.SetTexture(nullptr);
    Mesh& mesh = context.drawList.MeshToAppend();
    Vector3 cameraRight = context.view.rotation * Vector3::Right();
    int previousLeft = -1, previousRight = -1;
    for (size_t i = 0; i < count; ++i) {
        // A point behind the camera breaks the strip; the next visible point starts a new piece
        // instead of bridging the gap.
        if (!context.InFront(points[i])) {
            previousLeft = previousRight = -1;
            continue;
        }
        Vector2 here = context.ToDevice(points[i]).XY();
        // Direction along the strip on screen, from the neighbours.
        Vector3 from = points[i == 0 ? 0 : i - 1];
        Vector3 to = points[i + 1 < count ? i + 1 : i];
        Vector2 along = (context.ToDevice(to).XY() - context.ToDevice(from).XY()).Normalized();
        // Coinciding neighbours give no direction, so the strip is taken as horizontal.
        if (along.SqrMagnitude() < 1e-8f)
            along = {1, 0};
        Vector2 normal{-along.y, along.x};
        // The world half-width is measured on screen by projecting a point shifted along the
        // camera's right axis, so perspective narrows distant parts.
        float halfPixels =
            Vector2::Distance(here, context.ToDevice(points[i] + cameraRight * (widths[i] * 0.5f)).XY());
        Vector2 offset = normal * halfPixels;
        Vector2 leftPoint = here + offset, rightPoint = here - offset;
        // The points are already in device pixels, hence the identity matrix.
        int left = mesh.AddVertex(Matrix4x4::Identity(), {leftPoint.x, leftPoint.y, 0}, colors[i], {0, 0});
        int right = mesh.AddVertex(Matrix4x4::Identity(), {rightPoint.x, rightPoint.y, 0}, colors[i], {0, 1});
        if (previousLeft >= 0)
            mesh.AddQuadIndices(previousLeft, left, right, previousRight);
        previousLeft = left;
        previousRight = right;
    }
}

}  // namespace engine
