#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff, the one that is on cannot be turned
// off by clicking it.
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    // Toggles call these.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);
    // Whether the group lets `toggle` go off now.
    bool MaySwitchOff(const Toggle& toggle) const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
