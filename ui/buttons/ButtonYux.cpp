/*
 * Turns pointer events into calls of listener lists, with MyStatus as the common gate. An Add or
 * Sub method hands its list and that list's own counter to one call, and the pointer handlers
 * later use the counter to decide whether the list may fire. Down and click are also spaced by
 * ClickReloadTime, each with its own timer. A press starts a routine that feeds the hold list
 * until release, exit or disable ends it.
 */
#include "ui/buttons/ButtonYux.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/tasks/Routines.h"
#include "ui/buttons/HoldRepeat.h"

using engine::Connection;
using engine::ui::PointerEventData;

namespace {

float Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

}  // namespace

Connection ButtonYux::onDownEventAdd(std::function<void()> call) {
    return onDownEvent.AddCounted(onDownCount, std::move(call));
}
void ButtonYux::onDownEventSub(Connection call) {
    onDownEvent.SubCounted(onDownCount, std::move(call));
}
Connection ButtonYux::onClickEventAdd(std::function<void()> call) {
    return runtimeClick_.AddCounted(onClickCount, std::move(call));
}
void ButtonYux::onClickEventSub(Connection call) {
    runtimeClick_.SubCounted(onClickCount, std::move(call));
}
Connection ButtonYux::onUpEventAdd(std::function<void()> call) {
    return onUpEvent.AddCounted(onUpCount, std::move(call));
}
void ButtonYux::onUpEventSub(Connection call) {
    onUpEvent.SubCounted(onUpCount, std::move(call));
}
Connection ButtonYux::onEnterEventAdd(std::function<void()> call) {
    return onEnterEvent.AddCounted(onEnterCount, std::move(call));
}
void ButtonYux::onEnterEventSub(Connection call) {
    onEnterEvent.SubCounted(onEnterCount, std::move(call));
}
Connection ButtonYux::onExitEventAdd(std::function<void()> call) {
    return onExitEvent.AddCounted(onExitCount, std::move(call));
}
void ButtonYux::onExitEventSub(Connection call) {
    onExitEvent.SubCounted(onExitCount, std::move(call));
}
Connection ButtonYux::onHoldEventAdd(std::function<void()> call) {
    return onHoldEvent.AddCounted(onHoldCount, std::move(call));
}
void ButtonYux::onHoldEventSub(Connection call) {
    onHoldEvent.SubCounted(onHoldCount, std::move(call));
}

void ButtonYux::OnPointerDown(PointerEventData&) {
    isDown = true;
    // Started before the reload check, so a press too early for the down list can still hold. The
    // tick reads onHoldCount and MyStatus afresh, so a listener added mid-press is heard and a
    // closed button goes quiet.
    RestartHoldRepeat(
        hold_, {Lifetime(), this}, HoldFirstDelay, HoldRepeat, [this] { return isDown; },
        [this] { FireIfNormal(onHoldEvent, onHoldCount); });
    const float now = Now();
    // The comparison is strict: with ClickReloadTime 0.5 and a last down at 10.0, a press at 10.5
    // is dropped and one at 10.6 fires. A dropped press leaves the timer alone.
    if (onDownEvent.MayFire(onDownCount) && MyStatus == Status::Normal &&
        now > DownReloadTimer + ClickReloadTime) {
        DownReloadTimer = now;
        onDownEvent.Invoke();
    }
}

void ButtonYux::OnPointerClick(PointerEventData&) {
    const float now = Now();
    if (!ClickMayFire() || MyStatus != Status::Normal || !(now > ClickReloadTimer + ClickReloadTime))
        return;
    // Set before the lists run, so a click raised from inside a handler meets the new time.
    ClickReloadTimer = now;
    OnClick().Invoke();
    runtimeClick_.Invoke();
}

void ButtonYux::OnPointerUp(PointerEventData&) {
    isDown = false;
    FireIfNormal(onUpEvent, onUpCount);
}

void ButtonYux::OnPointerEnter(PointerEventData&) {
    FireIfNormal(onEnterEvent, onEnterCount);
}

void ButtonYux::OnPointerExit(PointerEventData&) {
    // Entering again does not set isDown, so a hold resumes only with a new press.
    isDown = false;
    FireIfNormal(onExitEvent, onExitCount);
}

void ButtonYux::OnDisable() {
    engine::Routines::Stop(hold_);
    isDown = false;
    Button::OnDisable();
}

void ButtonYux::FireIfNormal(ButtonEvent& list, int count) {
    if (list.MayFire(count) && MyStatus == Status::Normal)
        list.Invoke();
}
