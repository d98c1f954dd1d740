/*
 * Derives a UI rectangle and its local position on request from anchors, pivot, anchored position
 * and size delta, caching nothing. Size and position both start from ParentRect, which asks the
 * parent for its own rectangle, so a query climbs through the rect parents until it meets a parent
 * of another kind or none. The position and size setters run the same formulas backwards and
 * change only the anchored position, z or the size delta.
 */
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent == nullptr || !parent->IsRectTransform())
        return Rect{};
    return static_cast<const RectTransform*>(parent)->GetRect();
}

Vector2 RectTransform::Size() const {
    Rect parent = ParentRect();
    Vector2 anchorSpan = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_);
    return anchorSpan + sizeDelta_;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    // The pivot is the origin of this space: with size 100 and pivot 0.25, x runs from -25 to 75.
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Rect RectTransform::RectInParent() const {
    Vector3 local = LayoutLocalPosition();
    Rect own = GetRect();
    return Rect(local.x + own.x, local.y + own.y, own.width, own.height);
}

Vector3 RectTransform::LayoutLocalPosition() const {
    Rect parent = ParentRect();
    Vector2 anchorMinPoint = parent.Min() + Vector2::Scale(parent.Size(), anchorMin_);
    Vector2 anchorMaxPoint = parent.Min() + Vector2::Scale(parent.Size(), anchorMax_);
    Vector2 pivotPoint = Lerp(anchorMinPoint, anchorMaxPoint, pivot_) + anchoredPosition_;
    return {pivotPoint.x, pivotPoint.y, StoredLocalPosition().z};
}

void RectTransform::SetLayoutLocalPosition(Vector3 position) {
    Vector3 current = LayoutLocalPosition();
    // The layout position moves one for one with anchoredPosition_, so adding the gap is enough:
    // from 30 to 50, an anchored x of 10 becomes 30.
    anchoredPosition_ += Vector2(position.x - current.x, position.y - current.y);
    // Only z of the stored position is read for rect transforms; x and y come from the layout.
    StoreLocalPosition({0.0f, 0.0f, position.z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, StoredLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    anchoredPosition_ = {position.x, position.y};
    StoreLocalPosition({0.0f, 0.0f, position.z});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    if (axis == RectAxis::Horizontal) {
        // Inverse of Size: in a parent 800 wide with anchors 0.25 and 0.75 the span is 400, so a
        // size of 500 stores 100.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0.0f}), TransformPoint({r.XMin(), r.YMax(), 0.0f}),
            TransformPoint({r.XMax(), r.YMax(), 0.0f}), TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

}  // namespace engine
