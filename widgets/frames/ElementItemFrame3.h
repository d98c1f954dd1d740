/*
 * Pairs the shown item id with the slot that loads its icon.
 */
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "widgets/frames/ItemIconSlot.h"

// A bare item icon.
class ElementItemFrame3 : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageItem;

    int32_t ItemID() const { return itemID_; }

    void SetData(int itemID);
    void SetEmpty();

private:
    // 0 when emptied or not yet filled.
    int32_t itemID_ = 0;
    ItemIconSlot icon_;
};
