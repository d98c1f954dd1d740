#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

// A money amount; the cell shows only for an amount above 0.
class ElementMoney : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextMoney;

    void SetData(int money);
};
