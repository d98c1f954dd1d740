#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// "+" and an experience amount; the cell shows only for an amount above 0.
class ElementExp : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> RectTransformTextExp;
    engine::ObjRef<engine::ui::Text> TextExp;

    void SetData(int exp);
};
