/*
 * Setters and clicks all end in one private routine that stores the value, shows or hides the
 * check graphic, tells the group and then raises the event.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // A toggle that is already off returns here, so a group switching its members off raises no
    // event for it.
    if (on == isOn_)
        return;
    isOn_ = on;
    ShowGraphic();
    // The group acts before this toggle's event, so listeners find the others off; those raise
    // their own events even when notify is false.
    if (on) {
        if (ToggleGroup* group = group_.Get())
            group->NotifyToggleOn(*this);
    }
    if (notify)
        onValueChanged_.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get())
        graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get())
        old->Unregister(*this);
    group_ = group;
    if (group != nullptr) {
        group->Register(*this);
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Only a click asks the group; SetIsOn(false) switches off without asking.
    if (isOn_) {
        ToggleGroup* group = group_.Get();
        if (group != nullptr && !group->MaySwitchOff(*this))
            return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get())
        group->Unregister(*this);
}

}  // namespace engine::ui
