/*
 * Keeps the ids of what is shown beside the helpers that load its icon and time the long press, so
 * one SetData call fills the frame and the ids can be read back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "widgets/frames/ItemIconSlot.h"
#include "widgets/frames/ItemInfoLongPress.h"

// An item or a piece of equipment on a background tinted by its quality; a long press opens the
// item information.
class ElementItemFrame : public engine::Behaviour,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
public:
    engine::ObjRef<engine::ui::Image> ImageFrameBack;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    // The tints are chosen by the record's quality; plain items use this one.
    engine::Color QualityColor_Common{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color QualityColor_Rare{0.0f, 0.61960787f, 0.05882353f, 1.0f};
    engine::Color QualityColor_Epic{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color QualityColor_Legend{0.8f, 0.0f, 0.0f, 1.0f};

    int32_t ItemID() const { return itemID_; }
    const std::string& EquipageID() const { return equipageID_; }

    void SetData_Item(int itemID);
    void SetData_Item(int itemID, int itemCount);
    void SetData_Equipage(const std::string& equipageID);
    // Reloads the icon of the stored item id, without a count and without touching the tint.
    void SetupIcon();

    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

    ItemInfoLongPress& Timer_ShowItemInfoState() { return longPress_; }

private:
    void Tint(engine::Color color);

    int32_t itemID_ = 0;
    // Empty while a plain item is shown.
    std::string equipageID_;
    ItemIconSlot icon_;
    // Reads itemID_ through this when the timer fires, so a refill during the press opens the new
    // item.
    ItemInfoLongPress longPress_{[this] { return itemID_; }};
};
