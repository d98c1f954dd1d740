/*
 * Handles rows and columns with one algorithm by mapping width and height to "along" and "across"
 * the layout direction. PreferredSize adds up child sizes along it and takes the largest across
 * it, then adds padding. Arrange measures the children through the same ChildSize, shares out free
 * space, and places them one after another from a cursor.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Asks LayoutRebuilder for a preferred size only if at least one axis is controlled; an
// uncontrolled axis keeps the child's current size.
Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child) const {
    Vector2 own = child.Size();
    Vector2 preferred =
        (controlWidth_ || controlHeight_) ? LayoutRebuilder::PreferredSize(child.GetGameObject()) : own;
    return {controlWidth_ ? preferred.x : own.x, controlHeight_ ? preferred.y : own.y};
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const auto& children = LayoutChildren();
    float along = 0.0f;
    float across = 0.0f;
    for (RectTransform* child : children) {
        Vector2 size = ChildSize(*child);
        along += vertical_ ? size.y : size.x;
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    // The unsigned size() - 1 would wrap around for an empty group, hence the check.
    if (!children.empty())
        along += spacing_ * static_cast<float>(children.size() - 1);
    LayoutPadding padding = Padding();
    Vector2 size = vertical_ ? Vector2{across, along} : Vector2{along, across};
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto& children = LayoutChildren();
    if (children.empty())
        return;
    LayoutPadding padding = Padding();
    Vector2 area = GetRectTransform().Size();
    Vector2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    float innerAlong = vertical_ ? inner.y : inner.x;
    float innerAcross = vertical_ ? inner.x : inner.y;
    bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
    bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
    bool expandAlong = vertical_ ? expandHeight_ : expandWidth_;
    bool expandAcross = vertical_ ? expandWidth_ : expandHeight_;

    float used = spacing_ * static_cast<float>(children.size() - 1);
    // All children are measured before the first is placed, since the start position depends on
    // their total.
    sizes_.clear();
    for (RectTransform* child : children) {
        sizes_.push_back(ChildSize(*child));
        used += vertical_ ? sizes_.back().y : sizes_.back().x;
    }
    float extraEach = 0.0f;
    // Three children of 60 with spacing 10 use 200; in 260 each gets 20 more. The row is then
    // full, so alignment along it has no effect. Children are never shrunk when they use more than
    // there is.
    if (controlAlong && expandAlong && used < innerAlong)
        extraEach = (innerAlong - used) / static_cast<float>(children.size());
    // Negative spacing can bring the sum below zero, so it is held at 0.
    float total = std::max(used + extraEach * static_cast<float>(children.size()), 0.0f);
    Vector2 fraction = AlignmentFraction();
    float alongFraction = vertical_ ? fraction.y : fraction.x;
    float acrossFraction = vertical_ ? fraction.x : fraction.y;
    // Goes negative when the children overflow: 300 in 200 at a fraction of 0.5 starts at -50,
    // spilling equally at both ends.
    float cursor = (innerAlong - total) * alongFraction;

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        Vector2 size = sizes_[i];
        float alongSize = (vertical_ ? size.y : size.x) + extraEach;
        float acrossSize = vertical_ ? size.x : size.y;
        // A stretched child fills the inner size across, which makes its offset below 0.
        if (controlAcross && expandAcross)
            acrossSize = innerAcross;
        float acrossOffset = (innerAcross - acrossSize) * acrossFraction;
        Vector2 topLeft = vertical_ ? Vector2{padding.left + acrossOffset, padding.top + cursor}
                                    : Vector2{padding.left + cursor, padding.top + acrossOffset};
        Vector2 placed = vertical_ ? Vector2{acrossSize, alongSize} : Vector2{alongSize, acrossSize};
        Place(*child, topLeft, placed);
        cursor += alongSize + spacing_;
    }
}

}  // namespace engine::ui
