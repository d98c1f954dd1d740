/*
 * Raises onClick for a click of pointer button 0 or a direct Press call.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button != 0)
        return;
    Press();
}

}  // namespace engine::ui
