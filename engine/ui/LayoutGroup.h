#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/render/TextLayout.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the layout groups: places the active children (those not ignoring layout) inside this
// object's rectangle less the padding. Children are anchored at the group's top-left corner.
// The layout runs every frame before drawing (Canvas::UpdateAll) and on LayoutRebuilder::Rebuild.
class LayoutGroup : public Behaviour {
public:
    LayoutPadding Padding() const { return padding_; }
    void SetPadding(LayoutPadding padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // The size the children need, padding included.
    virtual Vector2 PreferredSize() = 0;
    // Sets the children's anchors, positions and (when controlled) sizes.
    virtual void Arrange() = 0;

protected:
    RectTransform& GetRectTransform() const;
    // Children taking part in layout (reused storage).
    const std::vector<RectTransform*>& LayoutChildren();
    // Places a child with its top-left corner at `topLeft` (x right, y down from the group's
    // top-left corner) and the given size.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    // Alignment fractions: x 0 left .. 1 right, y 0 top .. 1 bottom.
    Vector2 AlignmentFraction() const;

private:
    LayoutPadding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
};

}  // namespace engine::ui
