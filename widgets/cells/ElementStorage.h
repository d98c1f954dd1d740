#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame1.h"

// A storage grid cell: an item with its count or a piece of equipment with its level; a tap opens
// the item or the equipment popup.
class ElementStorage : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextCount;

    int32_t ItemID() const { return itemID_; }
    const std::string& EquipageID() const { return equipageID_; }
    int32_t Lv() const { return lv_; }

    void SetEmpty();
    void SetData_Item(int itemID, int count);
    void SetData_Equipage(const std::string& equipageID);
    void ClickThis();

protected:
    void Awake() override;

private:
    void ShowFrame(bool shown);
    void SetCount(const std::string& text);

    int32_t itemID_ = 0;
    std::string equipageID_;
    int32_t lv_ = 0;
    engine::ScopedConnection click_;
};
