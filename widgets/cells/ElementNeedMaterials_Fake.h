#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "widgets/frames/ElementItemFrame2_Fake.h"

// A material need: icon and live have/need count from the preview inventory.
class ElementNeedMaterials_Fake : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame2_Fake> ElementItemFrame2_Fake;

    void SetData(int itemID, int needCount);
};
