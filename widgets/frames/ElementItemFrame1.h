/*
 * Declares a frame whose icon and long press follow one stored item id; each fill supersedes the
 * load before it, so the last setter called decides the icon.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "widgets/frames/ItemIconSlot.h"
#include "widgets/frames/ItemInfoLongPress.h"

// An item, or a piece of equipment with its quality badge; items from 90000 on offer the long press.
class ElementItemFrame1 : public engine::Behaviour,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    // The lowest id whose pointer events reach the long press: 90000 passes, 89999 does not.
    static constexpr int NonPropIDArea = 90000;

    engine::ObjRef<engine::ui::Image> ImageItem;
    engine::ObjRef<engine::ui::Image> ImageQuality;
    // Indexed by the quality of the equipment record, 0 to 3.
    std::array<SpritePtr, 4> SpritesQuality;

    const std::string& EquipageID() const { return equipageID_; }
    int32_t ItemID() const { return itemID_; }

    void SetEmpty();
    void SetItem(int itemID);
    void SetItem(int itemID, int itemCount);
    void SetEquipage(const std::string& equipageID);

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

    ItemInfoLongPress& Timer_ShowItemInfoState() { return longPress_; }

private:
    void ShowBadge(bool shown);
    void ShowItemIcon();

    std::string equipageID_;
    // 0 when emptied or not yet filled, which lies below NonPropIDArea.
    int32_t itemID_ = 0;
    ItemIconSlot icon_;
    // Asks for the id when the timer fires, not when the press begins.
    ItemInfoLongPress longPress_{[this] { return itemID_; }};
};
