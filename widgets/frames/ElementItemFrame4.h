#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ItemIconSlot.h"

// An equipment slot: the piece with its quality badge and its name with the level, or a plus sign.
class ElementItemFrame4 : public engine::Behaviour {
public:
    engine::ObjRef<engine::GameObject> ObjPlus;
    engine::ObjRef<engine::ui::Image> ImageItem;
    engine::ObjRef<engine::ui::Image> ImageQuality;
    std::array<SpritePtr, 4> SpritesQuality;
    engine::ObjRef<engine::GameObject> ObjNameBack;
    engine::ObjRef<engine::ui::Text> TextItemName;

    int32_t ItemID() const { return itemID_; }
    const std::string& EquipageID() const { return equipageID_; }

    void SetData(const std::string& equipageID, int level);

private:
    int32_t itemID_ = 0;
    std::string equipageID_;
    ItemIconSlot icon_;
};
