#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on) {
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this);
    }
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group != nullptr) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (isOn_) {
        ToggleGroup* group = group_.Get();
        if (group != nullptr && !group->MaySwitchOff(*this)) return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles_)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) toggle->SetIsOn(false);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (toggle != &on) toggle->SetIsOn(false);
    }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff_) return true;
    for (Toggle* other : toggles_)
        if (other != &toggle && other->IsOn()) return true;
    return false;
}

}  // namespace engine::ui
