#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame1.h"

// An equipment summary: the piece's frame, a level and the effect text at that level.
class ElementItemInfoGroup : public engine::Behaviour {
public:
    engine::ObjRef<::ElementItemFrame1> ElementItemFrame1;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Text> TextEffect;

    int32_t ItemID() const { return itemID_; }
    const std::string& EquipageID() const { return equipageID_; }

    // The level given, not the saved one, drives both labels (a preview at another level).
    void SetData(const std::string& equipageID, int level);
    void SetEmpty();

private:
    int32_t itemID_ = 0;
    std::string equipageID_;
};
