/*
 * Feeds pointer events into counted listener lists and leaves the firing rules to the
 * AnimatedButton base. A handler works out whether its list may fire and passes the answer down
 * with the list, while presses and releases also update the shared down state that the hold
 * routine polls. The second half ties MyRendererType to the image or text reference, and colour
 * reads and writes go through whichever one the kind selects.
 */
#include "ui/buttons/UGuiButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"
#include "ui/buttons/HoldRepeat.h"

using engine::Color;
using engine::Connection;
using engine::ui::PointerEventData;

// The counter beside the list must be the list's own, because the pointer handlers ask MayFire
// with it. Keep the returned connection: MouseDownEventSub needs it to remove the listener. The
// other pairs work the same way.
Connection UGuiButton::MouseDownEventAdd(std::function<void()> call) {
    return MouseDownEvent.AddCounted(MouseDownEventCount, std::move(call));
}
void UGuiButton::MouseDownEventSub(Connection call) {
    MouseDownEvent.SubCounted(MouseDownEventCount, std::move(call));
}
Connection UGuiButton::MouseUpAsButtonEventAdd(std::function<void()> call) {
    return MouseUpAsButtonEvent.AddCounted(MouseUpAsButtonEventCount, std::move(call));
}
void UGuiButton::MouseUpAsButtonEventSub(Connection call) {
    MouseUpAsButtonEvent.SubCounted(MouseUpAsButtonEventCount, std::move(call));
}
Connection UGuiButton::MouseUpEventAdd(std::function<void()> call) {
    return MouseUpEvent.AddCounted(MouseUpEventCount, std::move(call));
}
void UGuiButton::MouseUpEventSub(Connection call) {
    MouseUpEvent.SubCounted(MouseUpEventCount, std::move(call));
}
Connection UGuiButton::MouseEnterEventAdd(std::function<void()> call) {
    return MouseEnterEvent.AddCounted(MouseEnterEventCount, std::move(call));
}
void UGuiButton::MouseEnterEventSub(Connection call) {
    MouseEnterEvent.SubCounted(MouseEnterEventCount, std::move(call));
}
Connection UGuiButton::MouseExitEventAdd(std::function<void()> call) {
    return MouseExitEvent.AddCounted(MouseExitEventCount, std::move(call));
}
void UGuiButton::MouseExitEventSub(Connection call) {
    MouseExitEvent.SubCounted(MouseExitEventCount, std::move(call));
}
Connection UGuiButton::MouseHoldEventAdd(std::function<void()> call) {
    return MouseHoldEvent.AddCounted(MouseHoldEventCount, std::move(call));
}
void UGuiButton::MouseHoldEventSub(Connection call) {
    MouseHoldEvent.SubCounted(MouseHoldEventCount, std::move(call));
}

// ---- input ----

void UGuiButton::OnPointerDown(PointerEventData& event) {
    SetIsDown(true);
    // MayFire is evaluated inside the tick, not at the press, so listeners added or removed while
    // the button is held take effect at the next repeat.
    RestartHoldRepeat(
        hold_, {Lifetime(), this}, HoldFirstDelay, HoldRepeat, [this] { return isDown(); },
        [this] { FireIfNormal(MouseHoldEvent, MouseHoldEvent.MayFire(MouseHoldEventCount)); });
    // The MayFire result is an argument and not a guard around the call, so the base hears of the
    // press even when the list has no listener.
    FireDown(MouseDownEvent, MouseDownEvent.MayFire(MouseDownEventCount), event.position);
}

void UGuiButton::OnPointerClick(PointerEventData& event) {
    FireClick(MouseUpAsButtonEvent, MouseUpAsButtonEvent.MayFire(MouseUpAsButtonEventCount), event.position);
}

void UGuiButton::OnPointerUp(PointerEventData&) {
    SetIsDown(false);
    FireIfNormal(MouseUpEvent, MouseUpEvent.MayFire(MouseUpEventCount));
}

void UGuiButton::OnPointerEnter(PointerEventData&) {
    FireIfNormal(MouseEnterEvent, MouseEnterEvent.MayFire(MouseEnterEventCount));
}

void UGuiButton::OnPointerExit(PointerEventData&) {
    // Entering again does not mark the button down, so dragging off and back does not resume the
    // hold.
    SetIsDown(false);
    FireIfNormal(MouseExitEvent, MouseExitEvent.MayFire(MouseExitEventCount));
}

void UGuiButton::OnDisable() {
    engine::Routines::Stop(hold_);
    AnimatedButton::OnDisable();
}

// ---- graphic ----

engine::ui::Graphic* UGuiButton::Graphic() const {
    // The kind alone decides: a set myText is ignored while the kind is Image, and a selected but
    // unset reference gives null.
    switch (MyRendererType) {
        case RendererType::Image:
            return myImage.Get();
        case RendererType::Text:
            return myText.Get();
        case RendererType::None:
            break;
    }
    return nullptr;
}

void UGuiButton::FindGraphic() {
    FindKind(RendererType::Image, myImage, MyRendererType);
    FindKind(RendererType::Text, myText, MyRendererType);
}

void UGuiButton::CheckRendererMode() {
    // None means a button without a graphic, so it is left alone. This also makes a None found
    // below final: a later call does not look again.
    if (MyRendererType == RendererType::None)
        return;
    // Both references are fetched anew from this object, which overwrites assigned ones, even with
    // nothing.
    myImage = GetComponent<engine::ui::Image>();
    myText = GetComponent<engine::ui::Text>();
    const bool imageFirst = MyRendererType == RendererType::Image;
    // The current kind wins if its component exists, otherwise the other kind is taken. Image with
    // only a text becomes Text, Text with both stays Text, and neither gives None.
    if (imageFirst && myImage)
        MyRendererType = RendererType::Image;
    else if (myText)
        MyRendererType = RendererType::Text;
    else if (myImage)
        MyRendererType = RendererType::Image;
    else
        MyRendererType = RendererType::None;
}

Color UGuiButton::GetColor() {
    engine::ui::Graphic* graphic = Graphic();
    // White stands in for a missing graphic, so callers need no null check.
    return graphic != nullptr ? graphic->GetColor() : Color::White();
}

void UGuiButton::ColorValueSet(Color color) {
    if (engine::ui::Graphic* graphic = Graphic())
        graphic->SetColor(color);
}
