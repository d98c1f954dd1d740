/*
 * Supplies the steps layout groups share: collecting the children that take part, turning the
 * alignment into fractions, and placing a child from its top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

RectTransform& LayoutGroup::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
    children_.clear();
    GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr || !child->ActiveSelf() || child->GetRectTransform() == nullptr)
            continue;
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->IgnoreLayout())
            continue;
        children_.push_back(child->GetRectTransform());
    }
    return children_;
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    Vector2 pivot = child.Pivot();
    // The anchored position locates the pivot with y up, hence the pivot offset and the minus.
    // Top-left (10, 20), size (100, 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // Relies on TextAnchor listing three columns per row, top row first: index 5 gives (1, 0.5).
    int index = static_cast<int>(childAlignment_);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine::ui
