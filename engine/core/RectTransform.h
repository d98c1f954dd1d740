#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/core/Transform.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// The transform of UI objects: a rectangle placed by anchors inside the parent's rectangle.
//   anchor points = parent rect min + parent rect size * anchorMin (and anchorMax);
//   size          = (anchor max point - anchor min point) + sizeDelta;
//   pivot point   = lerp(anchor min point, anchor max point, pivot) + anchoredPosition, which is the
//                   local position (x, y) in the parent's space; z is kept as set.
// The parent rectangle is the parent's GetRect() when the parent is a RectTransform, otherwise an
// empty rectangle at the origin (so a root's size is its sizeDelta). Drawing belongs to the UI module.
class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The rectangle in this transform's own space (its pivot at the origin).
    Rect GetRect() const;
    // The same rectangle in the parent's space.
    Rect RectInParent() const;
    Vector2 Size() const;
    // Changes sizeDelta so the rectangle gets this size along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    // The local position the layout gives; Transform::LocalPosition answers this for rect transforms.
    Vector3 LayoutLocalPosition() const;
    // Sets anchoredPosition (and z) so the layout yields this local position.
    void SetLayoutLocalPosition(Vector3 position);

private:
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
