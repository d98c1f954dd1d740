#pragma once

#include <cstdint>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "widgets/frames/ElementItemFrame.h"

// A reward row of the reward and award lists: the item's frame and "X" with the count, or the
// reward's name; Show fades it in.
class ElementMissionAward2 : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 0.25f;

    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupThis;
    engine::ObjRef<::ElementItemFrame> ElementItemFrame;
    engine::ObjRef<engine::ui::Text> TextCount;

    int32_t ItemID() const { return itemID_; }
    int32_t ItemCount() const { return itemCount_; }

    void SetData_Item(const ItemValueStateData& item);
    void SetData_Item(int itemID, int itemCount);
    void SetData_Empty();
    void Show();

private:
    int32_t itemID_ = 0;
    int32_t itemCount_ = 0;
};
