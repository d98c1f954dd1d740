#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

// The start button of the popups that offer a work: its caption and the stamina the work costs.
class ButtonStartWork : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Button> buttonThis;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Text> TextCostStamina;

    engine::ui::Button* ButtonThis() const { return buttonThis.Get(); }

    static ButtonStartWork& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);
    // "ButtonStartWork_CostStamina" with the cost.
    void SetData(int costStamina);
};
