#pragma once

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Toggle.h"

// Shows the on-label object or the off-label object after the state of the toggle on its object.
class ToggleOnOff : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Toggle> ToggleThis;
    engine::ObjRef<engine::GameObject> ObjectLableOn;
    engine::ObjRef<engine::GameObject> ObjectLableOff;

    // Exactly one of the two labels is active afterwards.
    void OnToggleValueChange(bool isOn);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ScopedConnection toggleChanged_;
};
