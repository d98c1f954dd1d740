/*
 * Measures the object once through LayoutRebuilder and writes the result to its RectTransform axis
 * by axis, so an Unconstrained axis keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr)
        return;
    // Leaving here saves the measurement when neither axis would use it.
    if (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained)
        return;
    Vector2 preferred = LayoutRebuilder::PreferredSize(GetGameObject(), false);
    if (horizontal_ == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
    if (vertical_ == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

}  // namespace engine::ui
