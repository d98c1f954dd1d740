#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame3.h"

// The selected product's reward item: icon, name and effect; empty for no product (-1).
class ElementBuildingMakeDetail : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame3> ElementItemFrame3;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextEffect;
    int ProductID = -1;
    int ItemID = 0;

    void SetData(int productID);
};
