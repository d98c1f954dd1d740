#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame1.h"

// A reward: the item's frame and its count (right-aligned) or the reward's name (centred).
class ElementMissionAward : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextCount;

    int32_t ItemID() const { return itemID_; }
    int32_t ItemCount() const { return itemCount_; }

    void SetData_Item(int itemID, int itemCount);
    void SetData_Empty();

private:
    int32_t itemID_ = 0;
    int32_t itemCount_ = 0;
};
