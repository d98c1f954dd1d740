/*
 * Looks up the Selectable at click time, so the hint follows the button's current state; without
 * one, taps do nothing.
 */
#include "ui/buttons/LockedTapHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

void LockedTapHint::OnPointerClick(engine::ui::PointerEventData& /*event*/) {
    const auto* button = GetGameObject().GetComponent<engine::ui::Selectable>();
    if (button != nullptr && !button->Interactable() && OnLockedTap)
        OnLockedTap();
}
