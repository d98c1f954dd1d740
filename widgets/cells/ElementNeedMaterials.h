#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "widgets/frames/ElementItemFrame2.h"

// A material need: icon and live have/need count from the inventory.
class ElementNeedMaterials : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame2> ElementItemFrame2;

    void SetData(int itemID, int needCount);
};
