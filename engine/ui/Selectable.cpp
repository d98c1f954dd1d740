/*
 * Turns pointer events, the interactable flag and the canvas groups into one state, and tints the
 * target graphic to match. The handlers only update hovered_ and pressed_; CurrentState derives
 * the state from them on demand, and ApplyTransition applies its colour. Because Update also calls
 * ApplyTransition, a change in a canvas group or in the colours shows without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // The press is dropped but hovered_ is kept, so enabling the widget again under the pointer
    // returns it to Highlighted.
    if (!interactable)
        pressed_ = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* set = targetGraphic_.Get())
        return set;
    return GetComponent<Graphic>();
}

Selectable::State Selectable::CurrentState() const {
    // The order sets the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable())
        return State::Disabled;
    if (pressed_)
        return State::Pressed;
    if (hovered_)
        return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTransition() {
    if (transition_ != Transition::ColorTint)
        return;
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr)
        return;
    switch (CurrentState()) {
        case State::Normal:
            graphic->SetTint(colors_.normal);
            break;
        case State::Highlighted:
            graphic->SetTint(colors_.highlighted);
            break;
        case State::Pressed:
            graphic->SetTint(colors_.pressed);
            break;
        case State::Disabled:
            graphic->SetTint(colors_.disabled);
            break;
    }
}

void Selectable::OnDisable() {
    // Clearing both flags keeps a stale hover or press from showing when the object is enabled
    // again.
    hovered_ = false;
    pressed_ = false;
    if (Graphic* graphic = TargetGraphic(); graphic != nullptr && transition_ == Transition::ColorTint)
        graphic->SetTint(colors_.normal);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != 0 || !IsInteractable())
        return;
    pressed_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Interactability is not checked here, so a press still ends if the widget was blocked while
    // held.
    if (event.button != 0)
        return;
    pressed_ = false;
    ApplyTransition();
}

}  // namespace engine::ui
