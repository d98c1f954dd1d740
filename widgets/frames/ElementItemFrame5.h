/*
 * Ties one item id to an icon loader and a long press.
 */
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "widgets/frames/ItemIconSlot.h"
#include "widgets/frames/ItemInfoLongPress.h"

// An item icon with the long press, for the possible-reward lists.
class ElementItemFrame5 : public engine::Behaviour,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    engine::ObjRef<engine::ui::Image> ImageIcon;

    int32_t ItemID() const { return itemID_; }

    void SetData(int itemID);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

private:
    int32_t itemID_ = 0;
    // Lets only the latest SetData reach ImageIcon when lookups finish out of order.
    ItemIconSlot icon_;
    // Reads itemID_ when the timer fires, so a refill during the press opens the new item.
    ItemInfoLongPress longPress_{[this] { return itemID_; }};
};
