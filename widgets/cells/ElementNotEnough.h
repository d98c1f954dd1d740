#pragma once

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame.h"

// A missing item of the shortage popups: its frame and "X" with the missing count.
class ElementNotEnough : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame> ElementItemFrame;
    engine::ObjRef<engine::ui::Text> TextNotEnoughCount;

    void SetData(const ItemValueStateData& needItem);
    void SetData_Empty();
};
