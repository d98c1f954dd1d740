/*
 * Passes event system callbacks on to lists of functions, with the listener's own object as the
 * argument. Click and the per-frame selection call first check which object the event system
 * names; the other handlers relay directly.
 */
#include "ui/buttons/EventTriggerListener.h"

#include "engine/events/EventSystem.h"

using engine::GameObject;
using engine::ui::PointerEventData;

void EventTriggerListener::DelegateList::operator()(GameObject& object) const {
    // A copy: a handler may add to or clear the field it is called from.
    const std::vector<VoidDelegate> calls = calls_;
    // A function added during this loop waits for the next event, and one cleared during it still
    // runs this time.
    for (const VoidDelegate& call : calls)
        call(object);
}

// Later calls return the same listener, so functions from several callers add up instead of
// replacing each other.
EventTriggerListener& EventTriggerListener::Get(GameObject& go) {
    return go.GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(PointerEventData& event) {
    if (event.pointerEnter.Get() == &GetGameObject())
        onClick(GetGameObject());
}

void EventTriggerListener::OnPointerDown(PointerEventData&) {
    onDown(GetGameObject());
}

void EventTriggerListener::OnPointerEnter(PointerEventData&) {
    onEnter(GetGameObject());
}

void EventTriggerListener::OnPointerExit(PointerEventData&) {
    onExit(GetGameObject());
}

void EventTriggerListener::OnPointerUp(PointerEventData&) {
    onUp(GetGameObject());
}

void EventTriggerListener::OnSelect() {
    onSelect(GetGameObject());
}

void EventTriggerListener::OnBeginDrag(PointerEventData&) {
    onBeginDrag(GetGameObject());
}

void EventTriggerListener::OnDrag(PointerEventData&) {
    onDrag(GetGameObject());
}

void EventTriggerListener::OnDrop(PointerEventData&) {
    onDrop(GetGameObject());
}

void EventTriggerListener::OnEndDrag(PointerEventData&) {
    onEndDrag(GetGameObject());
}

void EventTriggerListener::Update() {
    // Tested first, so an unused list costs no event system lookup each frame.
    if (onUpdateSelect.Empty())
        return;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events != nullptr && events->CurrentSelected() == &GetGameObject())
        onUpdateSelect(GetGameObject());
}
