/*
 * Computes the upright screen rectangles that the tree walk narrows step by step into the clip its
 * children inherit.
 */
#include "engine/ui/CanvasTraversal.h"

#include <algorithm>

namespace engine::ui {

Rect CanvasTraversal::ScreenBounds(const RectTransform& rect, const Matrix4x4& screenFromLocal) {
    return ScreenBounds(rect.GetRect(), screenFromLocal);
}

Rect CanvasTraversal::ScreenBounds(const Rect& local, const Matrix4x4& screenFromLocal) {
    const Vector3 corners[4] = {{local.XMin(), local.YMin(), 0},
                                {local.XMin(), local.YMax(), 0},
                                {local.XMax(), local.YMax(), 0},
                                {local.XMax(), local.YMin(), 0}};
    // All four corners are projected, because under rotation or perspective a different corner can
    // be the extreme on each side. Starting from a real corner keeps the origin out of the bounds.
    Vector3 first = screenFromLocal.MultiplyPoint(corners[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = screenFromLocal.MultiplyPoint(corners[i]);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Rect> CanvasTraversal::Intersect(const std::optional<Rect>& a, const Rect& b) {
    // No value means nothing clips yet, unlike an empty rectangle, which clips everything.
    if (!a)
        return b;
    float minX = std::max(a->XMin(), b.XMin());
    float minY = std::max(a->YMin(), b.YMin());
    float maxX = std::min(a->XMax(), b.XMax());
    float maxY = std::min(a->YMax(), b.YMax());
    // Rectangles that do not meet give size 0, not a negative one: x spans 0..10 and 20..30 give x
    // 20, width 0.
    return Rect{minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}  // namespace engine::ui
