#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// A current and a maximum amount with an add button, or a cost.
class ElementManpower : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> rectTransformThis;
    engine::ObjRef<engine::ui::Text> TextValue;
    engine::ObjRef<engine::GameObject> ObjAddManpower;

    engine::RectTransform* RectTransformThis() const { return rectTransformThis.Get(); }

    void SetNow(int now, int max, bool showAdd);
    void SetCost(int cost);
};
