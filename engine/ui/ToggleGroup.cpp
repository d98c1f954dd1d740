/*
 * Holds plain pointers to the toggles that registered themselves, and reads the on state from them
 * instead of storing which one is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles_)
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    // Switching off raises events whose handlers may register or unregister toggles, so the loop
    // walks a copy that such changes cannot invalidate.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        toggle->SetIsOn(false);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (toggle != &on)
            toggle->SetIsOn(false);
    }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff_)
        return true;
    // With A and B both on, A may go off because B remains; with A alone on, it must stay.
    for (Toggle* other : toggles_)
        if (other != &toggle && other->IsOn())
            return true;
    return false;
}

}  // namespace engine::ui
