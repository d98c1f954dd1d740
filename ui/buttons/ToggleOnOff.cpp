/*
 * Mirrors a toggle's value onto two label objects, either of which may be unset.
 */
#include "ui/buttons/ToggleOnOff.h"

#include "engine/base/Log.h"

void ToggleOnOff::Awake() {
    // A toggle on this object replaces the assigned reference; without one the assigned reference
    // stays.
    if (auto* toggle = GetComponent<engine::ui::Toggle>())
        ToggleThis = toggle;
}

void ToggleOnOff::Start() {
    engine::ui::Toggle* toggle = ToggleThis.Get();
    if (toggle == nullptr) {
        engine::Log::Warning("ToggleOnOff on " + Name() + " has no toggle");
        return;
    }
    toggleChanged_ =
        toggle->OnValueChanged().Connect([this](bool isOn) { OnToggleValueChange(isOn); }, Lifetime());
    // Connecting does not apply the present value, so the labels are set once by hand.
    OnToggleValueChange(toggle->IsOn());
}

void ToggleOnOff::OnToggleValueChange(bool isOn) {
    if (engine::GameObject* on = ObjectLableOn.Get())
        on->SetActive(isOn);
    if (engine::GameObject* off = ObjectLableOff.Get())
        off->SetActive(!isOn);
}
